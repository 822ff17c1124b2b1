// Shared set-up of the focus puzzle's tests: a keyboard fed from a list on a virtual clock and the
// test font.
#pragma once

#include "feed.h"
#include "focus/cgagrx.h"
#include "focus/mk.h"
#include "runtime/host.h"
#include "runtime/video.h"
#include "testscreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace MKTEST {

using PC::HOST::HK_BACKSPACE;
using PC::HOST::HK_ENTER;
using PC::HOST::HK_ESC;
using PC::HOST::HK_F1;
using PC::HOST::HK_RIGHT;
using PC::HOST::HK_UP;

// Thrown by a poll once the program has polled a virtual second without taking a key: the
// procedure under test was still asking.
using FEEDHOST::STARVED;

// The program's keyboard from now on: KEYS (host keys: printable characters as themselves, or
// PC::HOST::HK_...) one at a time, each when the program polls with the buffer empty. ONPOLL, when
// given, is called at every poll with the virtual time in milliseconds.
void FEED(const std::vector<int> &KEYS, std::function<void(double)> ONPOLL = nullptr);
// The keys of a text, then ENTER.
std::vector<int> LINE(const std::string &text);
std::vector<int> operator+(std::vector<int> a, const std::vector<int> &b);
// Keys left unread in the feed.
int KEYSLEFT();

// The test font (tests/support/testscreen.h) as the program's font.
void USETESTFONT();

// Screens of the CGA display (tests/support/testscreen.h).
using TESTSCREEN::PATTERN;
using TESTSCREEN::PIXEL;
using TESTSCREEN::SCREEN;
using TESTSCREEN::SETPIXEL;
// The text of CELLS 8 x 8 cells from (x, y) in colour FG, read back with the test font ('?' when a
// cell matches no glyph).
std::string TEXTAT(int x, int y, int cells, int fg);

// A fresh program state on a cleared CGA screen with the test font and the keys fed.
class MKFIXTURE : public ::testing::Test {
protected:
  void SetUp() override;
};

} // namespace MKTEST
