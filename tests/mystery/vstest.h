// Shared set-up of the mystery's unit tests: a work folder holding the disk with the small case of
// fixtures/ over it, the program's input fed on a virtual clock, and reads of the screen.
#pragma once

#include "feed.h"
#include "harness.h"
#include "mystery/zplirko.h"
#include "runtime/host.h"
#include "testscreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace VSTEST {

using PC::HOST::HK_DEL;
using PC::HOST::HK_DOWN;
using PC::HOST::HK_END;
using PC::HOST::HK_ENTER;
using PC::HOST::HK_ESC;
using PC::HOST::HK_F1;
using PC::HOST::HK_HOME;
using PC::HOST::HK_INS;
using PC::HOST::HK_LEFT;
using PC::HOST::HK_PGDN;
using PC::HOST::HK_PGUP;
using PC::HOST::HK_RIGHT;
using PC::HOST::HK_UP;

using FEEDHOST::CLICK;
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
using FEEDHOST::operator+;

using SCREENSHOT = TESTSCREEN::IMAGE;
using TESTSCREEN::CENTRED;
using TESTSCREEN::PIXEL;
using TESTSCREEN::ROWIS;
using TESTSCREEN::SCREEN;
using TESTSCREEN::TEXTAT;

// Keys typed as text, one event a character.
using FEEDHOST::TYPE;
// The mouse driver is there (and the pupil steers with it) or not.
void MOUSEDRIVER(bool present);

// A text file in the work folder, its lines ended by CR LF (tests/support/harness.h).
using HARNESS::WRITETEXT;
// The fixture case's file NAME back in the work folder.
void RESTORE(const std::string &name);
// The picture the fixtures use for the scene: colour (x / 20 + y / 40) and 15 of 16 colours, one
// band of rows 161-199 black.
int SCENECOLOUR(int x, int y);

// Each test starts in the work folder in EGA mode with the disk's font and icons, the fixture
// case's files, the mystery's state as after INITIALIZE, no mouse driver and nothing in memory.
class VSFIXTURE : public ::testing::Test {
protected:
  void SetUp() override;
};

// The fixture case as the program reads it at start-up, and the state loop's next screen.
void STARTCASE();
// The seven answers of the fixture case: 0 for the right one (A).
void ANSWERS(std::vector<int> a);

} // namespace VSTEST
