// Shared set-up of the Guide's unit tests: the program's input fed from a list of key and mouse
// events on a virtual clock, and screens captured as the program waits.
#pragma once

#include "feed.h"
#include "guide/qbg.h"
#include "harness.h"
#include "runtime/host.h"
#include "testscreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace QBGTEST {

using PC::HOST::HK_DOWN;
using PC::HOST::HK_END;
using PC::HOST::HK_ENTER;
using PC::HOST::HK_ESC;
using PC::HOST::HK_F1;
using PC::HOST::HK_HOME;
using PC::HOST::HK_LEFT;
using PC::HOST::HK_PGDN;
using PC::HOST::HK_PGUP;
using PC::HOST::HK_RIGHT;
using PC::HOST::HK_UP;

// The program's input, fed on a virtual clock (tests/support/feed.h).
using FEEDHOST::CLICK;
using FEEDHOST::EVENT;
using FEEDHOST::EVENTS;
using FEEDHOST::EVENTSLEFT;
using FEEDHOST::FEED;
using FEEDHOST::KEYS;
using FEEDHOST::MOVE;
using FEEDHOST::NOWMS;
using FEEDHOST::PRESS;
using FEEDHOST::RELEASE;
using FEEDHOST::RUNS;
using FEEDHOST::SNAP;
using FEEDHOST::SNAPS;
using FEEDHOST::STARVED;
using FEEDHOST::operator+;

// The mouse driver is there (and the pupil steers with it) or not.
void MOUSEDRIVER(bool present);

// Screens and text on them (tests/support/testscreen.h). The Guide's unit tests run in EGA mode.
using TESTSCREEN::CENTERX;
using TESTSCREEN::CENTRED;
using TESTSCREEN::PATTERN;
using TESTSCREEN::PIXEL;
using TESTSCREEN::SCREEN;
using TESTSCREEN::TEXTAT;

// A text file in the work folder, its lines ended by CR LF (tests/support/harness.h).
using HARNESS::WRITETEXT;
void REMOVEFILE(const std::string &name);
// The Hand as a small icon that fits its save rectangle: 16 x 14 pixels, a black outline round a
// white body.
void SMALLHAND();

// Each test starts in a work folder holding a copy of the disk, in EGA mode with the disk's font
// and icons, the Guide's state as at start-up, no mouse driver and nothing to read.
class QBGFIXTURE : public ::testing::Test {
protected:
  void SetUp() override;
};

} // namespace QBGTEST
