// The encoder's CBF streams decoded by the focus puzzle's own UNPACKCBF.
#include "focus/mk.h"
#include "testscreen.h"
#include "tools/cbfencode.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

// Packs five CGA memory images with ENCODECBF and unpacks each stream with MK::UNPACKCBF, so the
// two must agree on the format. The images cover one long run, a change at the very last byte,
// alternating pairs of even and odd length, and noise.
constexpr int N = PC::CGAMEMBYTES;

TEST(CbfForTheProgram, UnpackcbfRebuildsTheEncodedScreens) {
  std::mt19937 rng(21);
  std::vector<uint8_t> noise(N);
  for (auto &b : noise) b = uint8_t(rng());
  std::vector<std::pair<const char *, std::function<uint8_t(int)>>> images = {
      {"white", [](int) { return 0xFF; }},
      {"last byte alone", [](int i) { return i == N - 1 ? 0xC3 : 0x00; }},
      {"alternation up to the last byte", [](int i) { return i % 2 ? 0x12 : 0x34; }},
      {"alternation, then one more byte",
       [](int i) { return i == N - 1 ? 0x77
                          : i % 2    ? 0x12
                                     : 0x34; }},
      {"noise, screen gaps zero",
       [&](int i) { return TESTSCREEN::CGAUNSEEN(i) ? 0x00 : noise[i]; }},
  };
  for (auto &[name, byte] : images) {
    std::vector<uint8_t> img(N);
    for (int i = 0; i < N; i++) img[i] = byte(i);
    std::vector<uint8_t> s = CBFENCODE::ENCODECBF(img);
    ASSERT_LE(s.size(), CBFENCODE::CBFLIMIT) << name;
    // The buffer starts as 0xA5, so a byte the unpacker skips shows up even where the image holds
    // zeros.
    std::vector<uint8_t> out(N, 0xA5);
    MK::UNPACKCBF(s.data(), int(s.size()), out.data());
    EXPECT_EQ(out, img) << name;
  }
}

} // namespace
