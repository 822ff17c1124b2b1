// Shared set-up of the MINIGRX tests: a font on a scratch drive, both display modes, pixel reads.
#pragma once

#include "graphics/minigrx.h"
#include "testpictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace GRXTEST {

// The test font: every glyph row a different asymmetric pattern, so that a wrong bit order, row or
// character shows; the blank has no pixels.
inline uint8_t GLYPHROW(int c, int r) {
  return c == ' ' ? 0 : uint8_t(c * 7 + r * 31 + 1);
}
inline std::vector<uint8_t> FONTBYTES() {
  std::vector<uint8_t> f(1024);
  for (int c = 0; c < 128; c++)
    for (int r = 0; r < 8; r++) f[size_t(8 * c + r)] = GLYPHROW(c, r);
  return f;
}

// Makes an empty scratch directory (the same one for the whole test program, removed at its end)
// the current drive; returns its path.
std::string SCRATCHDRIVE();
// Writes BYTES as FILE in the current directory.
void WRITEFILE(const std::string &file, const std::vector<uint8_t> &bytes);

// The mode the test runs in, and the colour of a pixel in the mode's own numbers.
inline const char *MODENAME(const ::testing::TestParamInfo<int> &info) {
  return info.param == MINIGRX::EGAMODE ? "EGA" : "CGA";
}
inline int PIXEL(int x, int y) {
  return MINIGRX::EGA ? TESTPICTURES::EGAPIXEL(x, y) : TESTPICTURES::CGAPIXEL(x, y);
}
// What a 16-colour number becomes on the screen in the current mode with the default table.
inline int SHOWN(int c) {
  return MINIGRX::EGA ? c : MINIGRX::CC[c & 15];
}
// The screen as colour numbers, row by row.
inline std::vector<uint8_t> SCREEN() {
  std::vector<uint8_t> s(320 * 200);
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 320; x++) s[size_t(y * 320 + x)] = uint8_t(PIXEL(x, y));
  return s;
}
// A busy picture on the screen: every pixel a colour from its position, so that nothing is blank.
inline void PATTERN() {
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 320; x++) {
      int c = (x * 3 + y * 5 + (x / 7) * (y / 3)) & 15;
      if (MINIGRX::EGA) {
        int o = y * 40 + x / 8, bit = 7 - x % 8;
        for (int k = 0; k < 4; k++)
          PC::EGAPLANES[k][o] = uint8_t((PC::EGAPLANES[k][o] & ~(1 << bit)) | (c >> k & 1) << bit);
      } else {
        uint8_t &b = PC::CGAMEM[(y % 2) * 8192 + (y / 2) * 80 + x / 4];
        int s = 6 - 2 * (x % 4);
        b = uint8_t((b & ~(3 << s)) | (c & 3) << s);
      }
    }
}

// A test in both modes: the mode is set, the colour table reset and CONVH cleared.
class BOTHMODES : public ::testing::TestWithParam<int> {
protected:
  void SetUp() override {
    MINIGRX::CONVH = false;
    MINIGRX::RESETCGATRANSFER();
    MINIGRX::SETMODE(GetParam());
  }
};

#define GRX_BOTH_MODES(suite)                                                                      \
  INSTANTIATE_TEST_SUITE_P(Modes, suite, ::testing::Values(MINIGRX::EGAMODE, MINIGRX::CGAMODE),    \
                           GRXTEST::MODENAME)

} // namespace GRXTEST
