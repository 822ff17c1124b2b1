// The line encoder of packed pictures, checked by decoding its output with the programs' decoder.
#include "graphics/pakrecords.h"
#include "runtime/video.h"
#include "tools/pakencode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

constexpr int L = PAKENCODE::LINEBYTES;

struct RECORD {
  int REF;      // without bit 15
  bool COPY;    // the 2-byte form
  int CHANGED;  // bytes replaced
  size_t BYTES; // size of the record
};

// The records of a stream of LINES lines, read by their own layout.
std::vector<RECORD> RECORDS(const std::vector<uint8_t> &S, int LINES) {
  std::vector<RECORD> out;
  size_t p = L;
  for (int n = 1; n < LINES && p + 2 <= S.size(); n++) {
    unsigned w = S[p] | S[p + 1] << 8;
    RECORD r{int(w & 0x7FFF), (w & 0x8000) != 0, 0, 2};
    if (!r.COPY) {
      for (int i = 0; i < 5; i++) r.CHANGED += __builtin_popcount(S[p + 2 + i]);
      r.BYTES = 7 + r.CHANGED;
    }
    out.push_back(r);
    p += r.BYTES;
  }
  return out;
}

std::vector<uint8_t> DECODE(const std::vector<uint8_t> &S, int LINES, int *USED = nullptr) {
  std::vector<uint8_t> out(size_t(LINES) * L);
  int used = PAKRECORDS::DECODELINES(S.data(), int(S.size()), out.data(), LINES);
  if (USED) *USED = used;
  return out;
}

TEST(PakEncode, BluePictureIsTheWorkedExample) {
  std::vector<uint8_t> planes(4 * PC::EGAPLANEBYTES, 0);
  std::memset(planes.data(), 0xFF, PC::EGAPLANEBYTES);
  std::vector<uint8_t> want(40, 0xFF);
  for (int n = 1; n <= 199; n++) want.insert(want.end(), {0x00, 0x80});
  want.insert(want.end(), {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  want.insert(want.end(), 40, 0x00);
  for (int n = 201; n <= 800; n++) want.insert(want.end(), {0xC8, 0x80});
  std::vector<uint8_t> got = PAKENCODE::ENCODEPICTURE(planes);
  EXPECT_EQ(got.size(), 1685u);
  EXPECT_EQ(got, want);
}

TEST(PakEncode, PicturesDecodeExactlyAndUseEveryByte) {
  std::mt19937 rng(7);
  std::vector<uint8_t> planes(4 * PC::EGAPLANEBYTES);
  // Stripes, repeated rows, rows with a few bytes changed and plain noise, as pictures hold.
  for (int n = 0; n < 800; n++) {
    uint8_t *line = planes.data() + n * L;
    switch (n % 5) {
    case 0:
      for (int b = 0; b < L; b++) line[b] = uint8_t(rng());
      break;
    case 1:
      std::memcpy(line, line - L, L);
      break;
    case 2:
      std::memcpy(line, line - 2 * L, L), line[rng() % L] ^= 0x10;
      break;
    case 3:
      std::memset(line, n & 1 ? 0xFF : 0x00, L);
      break;
    default:
      for (int b = 0; b < L; b++) line[b] = uint8_t(b * 3 + n / 25);
    }
  }
  std::vector<uint8_t> pak = PAKENCODE::ENCODEPICTURE(planes);
  int used = 0;
  std::vector<uint8_t> out = DECODE(pak, 801, &used);
  EXPECT_EQ(size_t(used), pak.size()) << "the decoder must need exactly the 800 records";
  EXPECT_EQ(0, std::memcmp(out.data(), planes.data(), planes.size()));
  EXPECT_EQ(0, std::memcmp(out.data() + 32000, out.data() + 31960, L)) << "line 800 copies 799";
  std::vector<RECORD> recs = RECORDS(pak, 801);
  ASSERT_EQ(recs.size(), 800u);
  EXPECT_TRUE(recs.back().COPY);
}

TEST(PakEncode, IdenticalLinesBecomeCopiesOfTheFirstSuchLine) {
  std::vector<uint8_t> lines(6 * L);
  for (int n = 0; n < 6; n++) std::memset(lines.data() + n * L, 0x11 * (n + 1), L);
  std::memcpy(lines.data() + 4 * L, lines.data() + 1 * L, L); // 4 = 1
  std::memcpy(lines.data() + 5 * L, lines.data() + 1 * L, L); // 5 = 1 = 4
  std::vector<uint8_t> s = PAKENCODE::ENCODELINES(lines.data(), 6);
  std::vector<RECORD> recs = RECORDS(s, 6);
  ASSERT_EQ(recs.size(), 5u);
  EXPECT_TRUE(recs[3].COPY);
  EXPECT_EQ(recs[3].REF, 1);
  EXPECT_TRUE(recs[4].COPY);
  EXPECT_EQ(recs[4].REF, 1);
  EXPECT_EQ(s[s.size() - 2], 0x01);
  EXPECT_EQ(s[s.size() - 1], 0x80);
}

TEST(PakEncode, ChangedLinesTakeTheReferenceWithFewestChanges) {
  // Line 3 differs from line 0 in 6 bytes, from line 1 in 1 byte, from line 2 in 3 bytes.
  std::vector<uint8_t> lines(4 * L, 0);
  for (int b = 0; b < 6; b++) lines[3 * L + b] = 0xEE;
  std::memcpy(lines.data() + 1 * L, lines.data() + 3 * L, L);
  lines[1 * L + 5] = 0x00;
  std::memcpy(lines.data() + 2 * L, lines.data() + 3 * L, L);
  lines[2 * L + 0] = lines[2 * L + 1] = lines[2 * L + 39] = 0x42;
  std::vector<uint8_t> s = PAKENCODE::ENCODELINES(lines.data(), 4);
  std::vector<RECORD> recs = RECORDS(s, 4);
  ASSERT_EQ(recs.size(), 3u);
  EXPECT_EQ(recs[2].REF, 1);
  EXPECT_FALSE(recs[2].COPY);
  EXPECT_EQ(recs[2].CHANGED, 1);
  // The mask names byte 5 only: bit 2 of MASK[0].
  size_t last = s.size() - recs[2].BYTES;
  EXPECT_EQ(std::vector<uint8_t>(s.begin() + last, s.end()),
            (std::vector<uint8_t>{0x01, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0xEE}));
  EXPECT_EQ(DECODE(s, 4), lines);
}

TEST(PakEncode, BytesNobodyReadsAreLeftToTheReference) {
  // Line 2 matches line 1 wherever it is read: a copy, though its unread bytes differ.
  std::vector<uint8_t> lines(3 * L, 0), care(3 * L, 1);
  std::memset(lines.data() + 1 * L, 0x77, L);
  std::memset(lines.data() + 2 * L, 0x77, 30);
  std::memset(care.data() + 2 * L + 30, 0, 10);
  std::vector<uint8_t> s = PAKENCODE::ENCODELINES(lines.data(), 3, care.data());
  std::vector<RECORD> recs = RECORDS(s, 3);
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_TRUE(recs[1].COPY);
  EXPECT_EQ(recs[1].REF, 1);
  // And later lines see what the decoder holds, not the unread source bytes.
  std::vector<uint8_t> more(4 * L, 0), care4(4 * L, 1);
  std::memset(more.data() + 1 * L, 0x33, L);
  std::memset(care4.data() + 1 * L + 20, 0, 20); // line 1 decodes as 0x33 x 20, then line 0's zeros
  std::memset(more.data() + 3 * L, 0x33, 20);    // line 3 = what line 1 decodes to
  std::vector<uint8_t> s4 = PAKENCODE::ENCODELINES(more.data(), 4, care4.data());
  std::vector<RECORD> r4 = RECORDS(s4, 4);
  ASSERT_EQ(r4.size(), 3u);
  EXPECT_TRUE(r4[2].COPY);
  EXPECT_EQ(r4[2].REF, 1);
  std::vector<uint8_t> out = DECODE(s4, 4);
  for (size_t i = 0; i < out.size(); i++)
    if (care4[i]) {
      EXPECT_EQ(out[i], more[i]) << "byte " << i;
    }
}

} // namespace
