// Packed pictures: the records, the edge cases of the format and damaged files.
#include "grxtest.h"

#include <cstring>
#include <map>
#include <memory>

using namespace MINIGRX;
using TESTPICTURES::PLANES;

namespace {

using BYTES = std::vector<uint8_t>;

// A two-byte record: the line equals line REF. REF is stored low byte first and bit 15 marks the
// short form, so 200 becomes C8h 80h.
void SHORTCOPY(BYTES &F, unsigned REF) {
  F.push_back(uint8_t(REF));
  F.push_back(uint8_t(REF >> 8 | 0x80));
}
// The long record: REF with bit 15 clear, a mask of 40 bits, then one byte for each set bit. REF
// must stay below 8000h and the keys within 0 to 39. Byte 5 sets 80h >> 5 = 04h in MASK[0].
void CHANGED(BYTES &F, unsigned REF, const std::map<int, uint8_t> &NEW) {
  F.push_back(uint8_t(REF));
  F.push_back(uint8_t(REF >> 8));
  uint8_t MASK[5] = {};
  for (auto [B, V] : NEW) MASK[B / 8] |= uint8_t(0x80 >> (B % 8));
  F.insert(F.end(), MASK, MASK + 5);
  // The map yields its keys in ascending order, the order of the mask bits, which is how the data
  // bytes find their places.
  for (auto [B, V] : NEW) F.push_back(V);
}
BYTES LINE0(uint8_t V) {
  return BYTES(40, V);
}

const uint8_t *OUTLINE(int N) {
  return BUFF + 40 * N;
}
bool LINEIS(int N, const BYTES &WANT) {
  return std::memcmp(OUTLINE(N), WANT.data(), 40) == 0;
}
bool LINEIS(int N, uint8_t V) {
  return LINEIS(N, BYTES(40, V));
}

// Decodes from a heap copy of exactly LEN bytes, so that any read past them is caught.
void UNPACKEXACT(const BYTES &F, size_t LEN) {
  std::unique_ptr<uint8_t[]> IN(new uint8_t[LEN ? LEN : 1]);
  if (LEN) std::memcpy(IN.get(), F.data(), LEN);
  UNPACK(IN.get(), BUFF, int(LEN));
}

TEST(Unpack, AllBlueWorkedExample) {
  BYTES F = LINE0(0xFF);
  for (int N = 1; N <= 199; N++) SHORTCOPY(F, 0);
  F.push_back(0x00), F.push_back(0x00); // line 200: REF = 0, every byte changed to 00h
  F.insert(F.end(), 5, 0xFF);
  F.insert(F.end(), 40, 0x00);
  for (int N = 201; N <= 800; N++) F.push_back(0xC8), F.push_back(0x80);
  ASSERT_EQ(F.size(), 1685u);
  UNPACKEXACT(F, F.size());
  for (int N = 0; N < 200; N++) ASSERT_TRUE(LINEIS(N, 0xFF)) << N;
  for (int N = 200; N <= 800; N++) ASSERT_TRUE(LINEIS(N, 0x00)) << N;
  // Only plane 0 is set, which is colour 1. BUFF keeps the picture through SETMODE, so it is
  // decoded once and shown in both modes.
  for (int MODE : {EGAMODE, CGAMODE}) {
    RESETCGATRANSFER();
    SETMODE(MODE);
    SHOWPAGE(255);
    std::vector<uint8_t> S = TESTSCREEN::SCREEN();
    EXPECT_EQ(std::count(S.begin(), S.end(), 1), 64000) << "blue, or cyan on the CGA";
  }
}

TEST(Unpack, SmallestFileIsAllShortCopies) {
  BYTES F;
  // The 40 values all differ, so a byte copied to a wrong column is noticed.
  for (int B = 0; B < 40; B++) F.push_back(uint8_t(B * 9 + 1));
  for (int N = 1; N <= 800; N++) SHORTCOPY(F, 0);
  ASSERT_EQ(F.size(), 1640u);
  UNPACKEXACT(F, F.size());
  for (int N = 0; N <= 800; N++) ASSERT_TRUE(LINEIS(N, BYTES(F.begin(), F.begin() + 40))) << N;
}

TEST(Unpack, RecordLengths) {
  BYTES F = LINE0(0x11);
  CHANGED(F, 0, {}); // 7 bytes: an empty mask still has its mask
  std::map<int, uint8_t> ALL;
  for (int B = 0; B < 40; B++) ALL[B] = uint8_t(0x80 + B);
  CHANGED(F, 1, ALL); // 47 bytes: nothing of line 1 survives
  SHORTCOPY(F, 2);
  CHANGED(F, 0, {{0, 0xE0}, {39, 0xE7}});
  for (int N = 5; N <= 800; N++) SHORTCOPY(F, N - 1);
  ASSERT_EQ(F.size(), 40u + 7 + 47 + 2 + 9 + 796 * 2);
  UNPACKEXACT(F, F.size());
  EXPECT_TRUE(LINEIS(1, 0x11));
  BYTES L2;
  for (int B = 0; B < 40; B++) L2.push_back(uint8_t(0x80 + B));
  EXPECT_TRUE(LINEIS(2, L2));
  EXPECT_TRUE(LINEIS(3, L2));
  BYTES L4 = LINE0(0x11);
  L4[0] = 0xE0, L4[39] = 0xE7;
  EXPECT_TRUE(LINEIS(4, L4));
  EXPECT_TRUE(LINEIS(800, L4)) << "the chain of copies reaches line 800";
}

TEST(Unpack, Line800IsDecodedAndNothingBeyondIt) {
  BYTES F = LINE0(0x22);
  for (int N = 1; N < 800; N++) SHORTCOPY(F, 0);
  CHANGED(F, 0, {{5, 0x99}});
  std::memset(BUFF, 0xA5, BUFFSIZE);
  UNPACKEXACT(F, F.size());
  BYTES L800 = LINE0(0x22);
  L800[5] = 0x99;
  EXPECT_EQ(std::memcmp(BUFF + 32000, L800.data(), 40), 0);
  for (int I = UNPACKSIZE; I < BUFFSIZE; I++) ASSERT_EQ(BUFF[I], 0xA5) << I;
}

TEST(Unpack, SamePictureWhateverBuffHeld) {
  PLANES P;
  for (int Y = 0; Y < 200; Y++)
    for (int X = 0; X < 320; X++) P.SET(X, Y, (X / 10 + Y / 20 + (X * Y) % 7) & 15);
  BYTES F = TESTPICTURES::PACK(P.BYTES);
  for (uint8_t FILL : {0x00, 0xFF, 0x3C}) {
    std::memset(BUFF, FILL, BUFFSIZE);
    UNPACKEXACT(F, F.size());
    ASSERT_EQ(std::memcmp(BUFF, P.BYTES, 32000), 0) << int(FILL);
  }
}

TEST(Unpack, ReferenceToALineNotYetDecodedIsZeros) {
  BYTES F = LINE0(0x33);
  SHORTCOPY(F, 0);
  SHORTCOPY(F, 2);                 // line 2 names itself
  SHORTCOPY(F, 700);               // line 3
  CHANGED(F, 0x7FFF, {{0, 0x42}}); // line 4: changes over zeros
  CHANGED(F, 4, {{1, 0x43}});      // line 5 builds on line 4
  for (int N = 6; N <= 800; N++) SHORTCOPY(F, 1);
  UNPACKEXACT(F, F.size());
  EXPECT_TRUE(LINEIS(1, 0x33));
  EXPECT_TRUE(LINEIS(2, 0x00));
  EXPECT_TRUE(LINEIS(3, 0x00));
  BYTES L4(40, 0);
  L4[0] = 0x42;
  EXPECT_TRUE(LINEIS(4, L4));
  L4[1] = 0x43;
  EXPECT_TRUE(LINEIS(5, L4));
  EXPECT_TRUE(LINEIS(800, 0x33));
}

TEST(Unpack, ShortFileDecodesAsFarAsItsBytesGo) {
  // Line 1 = line 0 with bytes 3, 9 and 20 changed: REF at 40-41, MASK at 42-46, data at 47-49.
  BYTES F = LINE0(0x11);
  CHANGED(F, 0, {{3, 0xA1}, {9, 0xA2}, {20, 0xA3}});
  SHORTCOPY(F, 1); // line 2, at 50-51
  for (int N = 3; N <= 800; N++) SHORTCOPY(F, 0);
  BYTES L1 = LINE0(0x11), L1PART = L1;
  L1[3] = 0xA1, L1[9] = 0xA2, L1[20] = 0xA3;
  L1PART[3] = 0xA1;
  BYTES HALF0 = LINE0(0x11);
  std::fill(HALF0.begin() + 20, HALF0.end(), 0);
  struct CASE {
    size_t LEN;
    BYTES LINE0, LINE1, LINE2; // lines 3 on are zeros in every case
  } CASES[] = {
      {.LEN = 0, .LINE0 = BYTES(40, 0), .LINE1 = BYTES(40, 0), .LINE2 = BYTES(40, 0)},
      {.LEN = 20, .LINE0 = HALF0, .LINE1 = BYTES(40, 0), .LINE2 = BYTES(40, 0)},
      {.LEN = 41, .LINE0 = LINE0(0x11), .LINE1 = BYTES(40, 0), .LINE2 = BYTES(40, 0)}, // half a REF
      {.LEN = 45,
       .LINE0 = LINE0(0x11),
       .LINE1 = LINE0(0x11),
       .LINE2 = BYTES(40, 0)},                                                   // inside the mask
      {.LEN = 48, .LINE0 = LINE0(0x11), .LINE1 = L1PART, .LINE2 = BYTES(40, 0)}, // inside the data
      {.LEN = 50, .LINE0 = LINE0(0x11), .LINE1 = L1, .LINE2 = BYTES(40, 0)},
      {.LEN = 51, .LINE0 = LINE0(0x11), .LINE1 = L1, .LINE2 = BYTES(40, 0)},
      {.LEN = 52, .LINE0 = LINE0(0x11), .LINE1 = L1, .LINE2 = L1},
  };
  for (auto &C : CASES) {
    SCOPED_TRACE(C.LEN);
    std::memset(BUFF, 0x77, BUFFSIZE);
    UNPACKEXACT(F, C.LEN);
    EXPECT_TRUE(LINEIS(0, C.LINE0));
    EXPECT_TRUE(LINEIS(1, C.LINE1));
    EXPECT_TRUE(LINEIS(2, C.LINE2));
    for (int N = 3; N <= 800; N++) ASSERT_TRUE(LINEIS(N, 0x00)) << N;
  }
  UNPACK(nullptr, BUFF, 0);
  EXPECT_TRUE(LINEIS(0, 0x00));
}

TEST(Unpack, TruncatedPicturesKeepTheirWholeLines) {
  PLANES P;
  for (int Y = 0; Y < 200; Y++)
    for (int X = 0; X < 320; X++) P.SET(X, Y, ((X ^ Y) / 5 + X / 40) & 15);
  BYTES F = TESTPICTURES::PACK(P.BYTES);
  // Where each record ends.
  std::vector<size_t> ENDS = {40};
  for (size_t AT = 40; ENDS.size() <= 800;) {
    // Walks the records as stored: 2 bytes for REF, and without bit 15 another 5 for the mask plus
    // one for each bit set in it.
    unsigned REF = F[AT] | F[AT + 1] << 8;
    AT += 2;
    if (!(REF & 0x8000)) {
      int K = 0;
      for (int I = 0; I < 5; I++) K += __builtin_popcount(F[AT + size_t(I)]);
      AT += 5 + size_t(K);
    }
    ENDS.push_back(AT);
  }
  ASSERT_EQ(ENDS.back(), F.size());
  for (size_t LEN = 0; LEN <= F.size(); LEN += 97) {
    UNPACKEXACT(F, LEN);
    for (int N = 0; N < 800; N++) {
      // A line whose record ends within LEN must be complete, and one with less than its two REF
      // bytes must be zeros. Lines cut inside the mask or data are not compared here.
      if (ENDS[size_t(N)] <= LEN) {
        ASSERT_EQ(std::memcmp(OUTLINE(N), P.BYTES + 40 * N, 40), 0);
      } else if (N > 0 && ENDS[size_t(N - 1)] + 2 > LEN) {
        ASSERT_TRUE(LINEIS(N, 0x00)) << LEN;
      }
    }
  }
}

} // namespace
