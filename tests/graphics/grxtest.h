// Shared set-up of the MINIGRX tests: a font on a scratch drive and both display modes; the screens
// are read with tests/support/testscreen.h.
#pragma once

#include "graphics/minigrx.h"
#include "harness.h"
#include "testpictures.h"
#include "testscreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace GRXTEST {

// Makes an empty scratch directory (the same one for the whole test program, removed at its end)
// the current drive; returns its path.
std::string SCRATCHDRIVE();
// Writes BYTES as FILE (tests/support/harness.h).
using HARNESS::WRITEFILE;

// The mode the test runs in.
inline const char *MODENAME(const ::testing::TestParamInfo<int> &info) {
  return info.param == MINIGRX::EGAMODE ? "EGA" : "CGA";
}
// What a 16-colour number becomes on the screen in the current mode with the default table.
inline int SHOWN(int c) {
  return MINIGRX::EGA ? c : MINIGRX::CC[c & 15];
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
