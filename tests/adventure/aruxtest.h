// Shared set-up of the adventure's unit tests: a work folder holding the disk's texts with stand-in
// pictures and icons, the program's keyboard fed on a virtual clock, and the text on the screen
// read back.
#pragma once

#include "adventure/arux.h"
#include "feed.h"
#include "harness.h"
#include "runtime/host.h"
#include "testscreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ARUXTEST {

using FEEDHOST::EVENTS;
using FEEDHOST::FEED;
using FEEDHOST::KEYS;
using FEEDHOST::RUNS;
using FEEDHOST::SNAP;
using FEEDHOST::SNAPS;
using FEEDHOST::operator+;
using PC::HOST::HK_ENTER;
using PC::HOST::HK_ESC;
using PC::HOST::HK_LEFT;
using PC::HOST::HK_RIGHT;
using TESTSCREEN::IMAGE;

// One key press for every character of TEXT, then ENTER.
EVENTS TYPE(const std::string &text);
// The row of 40 cells at y in colour FG on black, blanks at the end taken off.
std::string ROW(const IMAGE &screen, int y, int fg = 15);
// Rows from y on, SKIP apart, while they hold text (at most N).
std::vector<std::string> ROWS(const IMAGE &screen, int y, int skip, int fg, int n = 22);
// Whether some row of the screen, read in FG, holds TEXT (white unless told).
inline bool SHOWS(const IMAGE &screen, const std::string &text, int fg = 15) {
  return TESTSCREEN::SHOWS(screen, text, fg);
}
// A text file in the work folder, its lines ended by CR LF (tests/support/harness.h).
using HARNESS::WRITETEXT;
// The man in room (GY, GX) at x, on the floor, facing MD.
void PLACE(int gy, int gx, int x, int md = 0);

// Each test starts in a work folder with a copy of the disk, in EGA mode, with a game just begun:
// items and robots in their places, the start room, version 0, nothing to read.
class ARUXFIXTURE : public ::testing::Test {
protected:
  void SetUp() override;
};

} // namespace ARUXTEST
