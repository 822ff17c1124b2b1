// Shared set-up of the states database's unit tests: the program's procedures run against a fed
// keyboard on a virtual clock, in a work folder holding a copy of the disk.
#pragma once

#include "feed.h"
#include "harness.h"
#include "runtime/host.h"
#include "states/kivad.h"
#include "testscreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace KIVTEST {

using PC::HOST::HK_DOWN;
using PC::HOST::HK_ENTER;
using PC::HOST::HK_ESC;
using PC::HOST::HK_PGDN;
using PC::HOST::HK_PGUP;
using PC::HOST::HK_UP;

using FEEDHOST::EVENTS;
using FEEDHOST::FEED;
using FEEDHOST::KEYS;
using FEEDHOST::RUNS;
using FEEDHOST::SNAP;
using FEEDHOST::SNAPS;
using FEEDHOST::operator+;

// One key press for every character of TEXT.
using FEEDHOST::TYPE;

// Screens are read with the tests' toolkit.
using TESTSCREEN::CENTRED;
using TESTSCREEN::PIXEL;
using TESTSCREEN::SCREEN;
using TESTSCREEN::TEXTAT;

// A text file in the work folder, its lines ended by CR LF (tests/support/harness.h).
using HARNESS::WRITETEXT;

// The set of found entries (1-150) after NUME.
std::vector<int> FOUND();

// Each test starts in a work folder holding a copy of the disk, in EGA mode with the disk's font
// and icons and the database's state as at start-up. FOLDER names a folder of its own, for tests
// that write their own data files.
class KIVFIXTURE : public ::testing::Test {
protected:
  void SetUp() override;
  virtual std::string FOLDER() const { return "kiv-unit"; }
};

} // namespace KIVTEST
