// The CBF encoder: every stream must rebuild all 16384 bytes, the last one included, whatever the
// screen buffer held before, and the decoder must use the whole stream.
#include "cbfdecode.h"
#include "testscreen.h"
#include "tools/cbfencode.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>

namespace {

constexpr int N = PC::CGAMEMBYTES;

// One image of the round-trip test, given as a function of the offset, with the bound its encoding
// must keep.
struct CASE {
  const char *NAME;
  std::function<uint8_t(int)> BYTE; // the image's byte at offset i
  size_t MAXSIZE;                   // the stream may be no longer
};
// Cases print as their names: the test's name holds what GetParam() prints.
void PrintTo(const CASE &c, std::ostream *os) {
  *os << c.NAME;
}

// The fixed seed gives the same noise in every run. It must stand before NOISE, as globals of one
// file are initialised in order.
std::mt19937 RNG(1);
std::vector<uint8_t> NOISE = [] {
  std::vector<uint8_t> v(N);
  for (auto &b : v) b = uint8_t(RNG());
  return v;
}();

class CbfRoundTrip : public testing::TestWithParam<CASE> {};

// Encodes the image, checks the length, then decodes over three different backgrounds. A byte that
// no code writes keeps the background, and it can equal the image's byte under one of them at
// most, so the gap shows under the others.
TEST_P(CbfRoundTrip, RebuildsEveryByte) {
  const CASE &c = GetParam();
  std::vector<uint8_t> img(N);
  for (int i = 0; i < N; i++) img[i] = c.BYTE(i);
  std::vector<uint8_t> s = CBFENCODE::ENCODECBF(img);
  EXPECT_LE(s.size(), c.MAXSIZE);
  // A stream too long for the program (noise) is still checked for what it encodes.
  for (uint8_t before : {0x00, 0xA5, 0xFF}) {
    std::vector<uint8_t> out(N, before);
    // Passing the stream's own size lifts the decoder's default reading limit. A result below that
    // size means the decoder stopped early, at a cut-off code or with bytes left over once the
    // screen was full.
    EXPECT_EQ(size_t(CBFDECODE::DECODE(s, out, int(s.size()))), s.size());
    for (int i = 0; i < N; i++) ASSERT_EQ(out[i], img[i]) << c.NAME << ": byte " << i;
  }
}

// Twice the image's size: a loose bound for cases where the length is not the point.
const size_t ANY = 2 * N;

// The bound for noise follows from the literal codes, which carry up to 63 bytes after one code
// byte: 16384 bytes need 261 codes, 16645 bytes in all, and the bound is 16646. Several cases
// differ only at the image's end, because a pair code writes one byte further than it advances and
// the final byte has to come out right all the same.
INSTANTIATE_TEST_SUITE_P(
    Images, CbfRoundTrip,
    testing::Values(CASE{.NAME = "black", .BYTE = [](int) { return 0x00; }, .MAXSIZE = 3},
                    CASE{.NAME = "white", .BYTE = [](int) { return 0xFF; }, .MAXSIZE = 3},
                    CASE{.NAME = "alternating bytes",
                         .BYTE = [](int i) { return i % 2 ? 0x55 : 0xAA; },
                         .MAXSIZE = 400},
                    CASE{.NAME = "alternating, odd phase",
                         .BYTE = [](int i) { return i % 2 ? 0xAA : 0x55; },
                         .MAXSIZE = 400},
                    CASE{.NAME = "last byte alone",
                         .BYTE = [](int i) { return i == N - 1 ? 0x1B : 0x00; },
                         .MAXSIZE = 8},
                    CASE{.NAME = "last two bytes alone",
                         .BYTE = [](int i) { return i >= N - 2 ? uint8_t(i) : 0x00; },
                         .MAXSIZE = 8},
                    CASE{.NAME = "last byte ends a run",
                         .BYTE = [](int i) { return i >= N - 100 ? 0x3C : 0x00; },
                         .MAXSIZE = 8},
                    CASE{.NAME = "alternation to the end",
                         .BYTE = [](int i) { return i < 1000 ? 0x00 : (i % 2 ? 0x12 : 0x34); },
                         .MAXSIZE = 400},
                    CASE{.NAME = "alternation up to the last byte",
                         .BYTE =
                             [](int i) {
                               return i == N - 1 ? 0x99 : i < 1000 ? 0x00 : (i % 2 ? 0x12 : 0x34);
                             },
                         .MAXSIZE = 400},
                    CASE{.NAME = "runs of every length",
                         .BYTE =
                             [](int i) {
                               // Finds the run that offset i falls in, run k being k + 1 bytes
                               // long: offset 0 is run 0, offsets 1 and 2 are run 1, and 3 to 5
                               // are run 2. The last full run has 180 bytes, well past the 64 that
                               // a short run code can hold. Neighbouring runs always differ in
                               // value, as k * 37 changes by 37 at each step.
                               int k = 0, left = i;
                               while (left >= k + 1) left -= ++k;
                               return uint8_t(k * 37);
                             },
                         .MAXSIZE = ANY},
                    CASE{.NAME = "noise, screen gaps zero",
                         .BYTE = [](int i) { return TESTSCREEN::CGAUNSEEN(i) ? 0x00 : NOISE[i]; },
                         .MAXSIZE = CBFENCODE::CBFLIMIT},
                    CASE{.NAME = "noise everywhere",
                         .BYTE = [](int i) { return NOISE[i]; },
                         .MAXSIZE = N + N / 63 + 2}),
    [](const testing::TestParamInfo<CASE> &p) {
      // Test names may hold only letters, digits and underscores: "last byte alone" becomes
      // "last_byte_alone". The results must also stay distinct from one another.
      std::string n = p.param.NAME;
      for (char &ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// 0xBF is the long-run kind with 63 in its low bits, so with 0xFF the count is 63 * 256 + 255 =
// 16383. The decoder writes one more than the count, which is the whole image.
TEST(CbfEncode, OneCodeFillsTheScreen) {
  EXPECT_EQ(CBFENCODE::ENCODECBF(std::vector<uint8_t>(N, 0x00)),
            (std::vector<uint8_t>{0xBF, 0xFF, 0x00}));
}

TEST(CbfEncode, MixedContentRoundTrips) {
  // Pieces of every kind, of random lengths, end to end, as drawn screens hold them.
  std::mt19937 rng(99);
  for (int round = 0; round < 8; round++) {
    std::vector<uint8_t> img;
    while (img.size() < size_t(N)) {
      // Pieces are 1 to 9 bytes long in the first four rounds and 1 to 300 in the rest, so both
      // quick changes of kind and long codes come up.
      int len = 1 + int(rng() % (round < 4 ? 9 : 300));
      // The first value is one of 0, 85, 170 and 255, so neighbouring solid pieces often share a
      // value and join into a longer run.
      uint8_t a = uint8_t(rng() % 4 * 85), b = uint8_t(rng());
      switch (rng() % 3) {
      case 0:
        img.insert(img.end(), size_t(len), a);
        break;
      case 1:
        for (int k = 0; k < len; k++) img.push_back(k % 2 ? b : a);
        break;
      default:
        for (int k = 0; k < len; k++) img.push_back(uint8_t(rng()));
      }
    }
    // The last piece may run past the end; cutting it lets the image stop in the middle of any
    // kind of piece.
    img.resize(N);
    std::vector<uint8_t> s = CBFENCODE::ENCODECBF(img);
    std::vector<uint8_t> out(N, 0xA5);
    EXPECT_EQ(size_t(CBFDECODE::DECODE(s, out, int(s.size()))), s.size());
    ASSERT_EQ(out, img) << "round " << round;
  }
}

} // namespace
