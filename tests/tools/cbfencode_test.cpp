// The CBF encoder: every stream must rebuild all 16384 bytes, the last one included, whatever the
// screen buffer held before, and the decoder must use the whole stream.
#include "cbfdecode.h"
#include "tools/cbfencode.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>

namespace {

constexpr int N = 16384;

struct CASE {
  const char *NAME;
  std::function<uint8_t(int)> BYTE; // the image's byte at offset i
  size_t MAXSIZE;                   // the stream may be no longer
};
// Cases print as their names: the test's name holds what GetParam() prints.
void PrintTo(const CASE &c, std::ostream *os) {
  *os << c.NAME;
}

std::mt19937 RNG(1);
std::vector<uint8_t> NOISE = [] {
  std::vector<uint8_t> v(N);
  for (auto &b : v) b = uint8_t(RNG());
  return v;
}();

class CbfRoundTrip : public testing::TestWithParam<CASE> {};

TEST_P(CbfRoundTrip, RebuildsEveryByte) {
  const CASE &c = GetParam();
  std::vector<uint8_t> img(N);
  for (int i = 0; i < N; i++) img[i] = c.BYTE(i);
  std::vector<uint8_t> s = CBFENCODE::ENCODECBF(img);
  EXPECT_LE(s.size(), c.MAXSIZE);
  // A stream too long for the program (noise) is still checked for what it encodes.
  for (uint8_t before : {0x00, 0xA5, 0xFF}) {
    std::vector<uint8_t> out(N, before);
    EXPECT_EQ(size_t(CBFDECODE::DECODE(s, out, int(s.size()))), s.size());
    for (int i = 0; i < N; i++) ASSERT_EQ(out[i], img[i]) << c.NAME << ": byte " << i;
  }
}

const size_t ANY = 2 * N;

INSTANTIATE_TEST_SUITE_P(
    Images, CbfRoundTrip,
    testing::Values(
        CASE{"black", [](int) { return 0x00; }, 3}, CASE{"white", [](int) { return 0xFF; }, 3},
        CASE{"alternating bytes", [](int i) { return i % 2 ? 0x55 : 0xAA; }, 400},
        CASE{"alternating, odd phase", [](int i) { return i % 2 ? 0xAA : 0x55; }, 400},
        CASE{"last byte alone", [](int i) { return i == N - 1 ? 0x1B : 0x00; }, 8},
        CASE{"last two bytes alone", [](int i) { return i >= N - 2 ? uint8_t(i) : 0x00; }, 8},
        CASE{"last byte ends a run", [](int i) { return i >= N - 100 ? 0x3C : 0x00; }, 8},
        CASE{"alternation to the end",
             [](int i) { return i < 1000 ? 0x00 : (i % 2 ? 0x12 : 0x34); }, 400},
        CASE{"alternation up to the last byte",
             [](int i) { return i == N - 1 ? 0x99
                                : i < 1000 ? 0x00
                                           : (i % 2 ? 0x12 : 0x34); },
             400},
        CASE{"runs of every length",
             [](int i) {
               int k = 0, left = i;
               while (left >= k + 1) left -= ++k;
               return uint8_t(k * 37);
             },
             ANY},
        CASE{"noise, screen gaps zero", [](int i) { return (i % 8192) >= 8000 ? 0x00 : NOISE[i]; },
             CBFENCODE::CBFLIMIT},
        CASE{"noise everywhere", [](int i) { return NOISE[i]; }, N + N / 63 + 2}),
    [](const testing::TestParamInfo<CASE> &p) {
      std::string n = p.param.NAME;
      for (char &ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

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
      int len = 1 + int(rng() % (round < 4 ? 9 : 300));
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
    img.resize(N);
    std::vector<uint8_t> s = CBFENCODE::ENCODECBF(img);
    std::vector<uint8_t> out(N, 0xA5);
    EXPECT_EQ(size_t(CBFDECODE::DECODE(s, out, int(s.size()))), s.size());
    ASSERT_EQ(out, img) << "round " << round;
  }
}

} // namespace
