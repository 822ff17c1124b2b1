// The two packed formats of the focus puzzle: CBF screens and the picture file, from hand-encoded
// streams.
#include "focus/mk.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::vector<uint8_t> CBF(const std::vector<uint8_t> &stream) {
  std::vector<uint8_t> out(MK::SCREENSIZE, 0xEE);
  MK::UNPACKCBF(stream.data(), int(stream.size()), out.data());
  return out;
}

std::vector<uint8_t> BYTES(std::initializer_list<int> b) {
  return std::vector<uint8_t>(b.begin(), b.end());
}

std::vector<uint8_t> HEAD(const std::vector<uint8_t> &v, size_t n) {
  return std::vector<uint8_t>(v.begin(), v.begin() + long(n));
}

TEST(UnpackCbf, OneLongRunFillsTheWholeScreen) {
  for (int v : {0x00, 0xAA}) {
    std::vector<uint8_t> out = CBF(BYTES({0xBF, 0xFF, v}));
    EXPECT_EQ(out, std::vector<uint8_t>(MK::SCREENSIZE, uint8_t(v))) << v;
  }
}

TEST(UnpackCbf, EachCodeExpandsAsItShould) {
  struct CASE {
    const char *what;
    std::vector<uint8_t> stream, expect;
  } cases[] = {
      {.what = "run of n + 1", .stream = BYTES({0x02, 0x7A}), .expect = BYTES({0x7A, 0x7A, 0x7A})},
      {.what = "alternating run ends on a",
       .stream = BYTES({0x41, 0x11, 0x22, 0x00, 0x33}),
       .expect = BYTES({0x11, 0x22, 0x11, 0x33})},
      {.what = "the b of 40h is overwritten",
       .stream = BYTES({0x40, 0x11, 0x22, 0x00, 0x33}),
       .expect = BYTES({0x11, 0x33})},
      {.what = "literals",
       .stream = BYTES({0xC3, 1, 2, 3, 0x00, 9}),
       .expect = BYTES({1, 2, 3, 9})},
      {.what = "no literals", .stream = BYTES({0xC0, 0x01, 5}), .expect = BYTES({5, 5})},
      {.what = "long run n * 256 + m + 1",
       .stream = BYTES({0x81, 0x04, 0x66, 0x00, 0x77}),
       .expect =
           [] {
             std::vector<uint8_t> e(261, 0x66);
             e.push_back(0x77);
             return e;
           }()},
  };
  for (auto &c : cases) {
    std::vector<uint8_t> out = CBF(c.stream);
    EXPECT_EQ(HEAD(out, c.expect.size()), c.expect) << c.what;
    // What no code reaches is black.
    EXPECT_EQ(out[c.expect.size()], 0) << c.what;
  }
}

TEST(UnpackCbf, OutputStopsAtTheEndOfTheScreen) {
  // 16380 bytes, then a run of 64 that may only fill the last four.
  std::vector<uint8_t> out = CBF(BYTES({0xBF, 0xFB, 0x11, 0x3F, 0x22, 0x00, 0x33}));
  EXPECT_EQ(out[16379], 0x11);
  EXPECT_EQ(out[16380], 0x22);
  EXPECT_EQ(out[16383], 0x22);
  // Reaching byte 16383 ends the stream: the code after it is not read.
  out = CBF(BYTES({0xBF, 0xFE, 0x11, 0x00, 0x55}));
  EXPECT_EQ(out[16382], 0x11);
  EXPECT_EQ(out[16383], 0x00);
}

TEST(UnpackCbf, AShortStreamGivesTheScreenAsFarAsItGoes) {
  // Literals cut short, and a run whose value is missing.
  std::vector<uint8_t> out = CBF(BYTES({0x01, 0x44, 0xC5, 0x01, 0x02}));
  EXPECT_EQ(HEAD(out, 5), BYTES({0x44, 0x44, 0x01, 0x02, 0x00}));
  out = CBF(BYTES({0x01, 0x44, 0x05}));
  EXPECT_EQ(HEAD(out, 3), BYTES({0x44, 0x44, 0x00}));
  out = CBF({});
  EXPECT_EQ(out, std::vector<uint8_t>(MK::SCREENSIZE, 0));
}

// The picture file: 808 rows of 40 bytes.
constexpr int ROWS = MK::PICSTORESIZE / 40;

std::vector<uint8_t> PICS(const std::vector<uint8_t> &file) {
  std::vector<uint8_t> out(MK::PICSTORESIZE, 0xEE);
  MK::UNPACKPICS(file.data(), int(file.size()), out.data());
  return out;
}

std::vector<uint8_t> ROW(const std::vector<uint8_t> &store, int r) {
  return std::vector<uint8_t>(store.begin() + r * 40, store.begin() + r * 40 + 40);
}

std::vector<uint8_t> ROW0() {
  std::vector<uint8_t> r(40);
  for (int i = 0; i < 40; i++) r[size_t(i)] = uint8_t(i * 5 + 1);
  return r;
}

TEST(UnpackPics, RowsAreCopiesOrChangedCopiesOfEarlierRows) {
  std::vector<uint8_t> file = ROW0();
  // Row 1: a copy of row 0 in 2 bytes.
  file.insert(file.end(), {0x00, 0x80});
  // Row 2: row 1 with bytes 0, 9 and 39 replaced: 7 + 3 bytes.
  file.insert(file.end(), {0x01, 0x00, 0x80, 0x40, 0x00, 0x00, 0x01, 0xA0, 0xA9, 0xAF});
  // Rows 3 to 807: copies of row 2.
  for (int r = 3; r < ROWS; r++) file.insert(file.end(), {0x02, 0x80});
  std::vector<uint8_t> store = PICS(file);
  std::vector<uint8_t> row2 = ROW0();
  row2[0] = 0xA0;
  row2[9] = 0xA9;
  row2[39] = 0xAF;
  EXPECT_EQ(ROW(store, 0), ROW0());
  EXPECT_EQ(ROW(store, 1), ROW0());
  EXPECT_EQ(ROW(store, 2), row2);
  EXPECT_EQ(ROW(store, ROWS - 1), row2);
}

TEST(UnpackPics, AShortFileGivesThePicturesAsFarAsItGoes) {
  std::vector<uint8_t> file = ROW0();
  file.insert(file.end(), {0x00, 0x80});
  // Row 2 changes bytes 0 and 1 but the file ends after the first new byte.
  file.insert(file.end(), {0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x00, 0xB0});
  std::vector<uint8_t> store = PICS(file);
  std::vector<uint8_t> row2 = ROW0();
  row2[0] = 0xB0;
  EXPECT_EQ(ROW(store, 1), ROW0());
  EXPECT_EQ(ROW(store, 2), row2);
  EXPECT_EQ(ROW(store, 3), std::vector<uint8_t>(40, 0));
  EXPECT_EQ(ROW(store, ROWS - 1), std::vector<uint8_t>(40, 0));
}

TEST(Decoders, ArbitraryBytesStayInsideTheBuffers) {
  // Whatever a damaged file holds, both decoders keep to their input and output.
  uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1103515245u + 12345u, uint8_t(seed >> 16); };
  for (int round = 0; round < 200; round++) {
    std::vector<uint8_t> file(size_t(round * 83 % 16385));
    for (auto &b : file) b = next();
    std::vector<uint8_t> screen(MK::SCREENSIZE), store(MK::PICSTORESIZE);
    MK::UNPACKCBF(file.data(), int(file.size()), screen.data());
    MK::UNPACKPICS(file.data(), int(file.size()), store.data());
  }
}

} // namespace
