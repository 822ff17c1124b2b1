// Shared set-up of the focus puzzle's tests: a keyboard fed from a list on a virtual clock, a test
// font, and reads of the CGA screen.
#pragma once

#include "feed.h"
#include "focus/cgagrx.h"
#include "focus/mk.h"
#include "runtime/host.h"
#include "runtime/video.h"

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

// The test font: every glyph row a different asymmetric pattern; the blank has no pixels.
uint8_t GLYPHROW(int c, int r);
void USETESTFONT();

int PIXEL(int x, int y);
void SETPIXEL(int x, int y, int c);
// Every pixel a colour from its position, so that nothing is blank and every colour shows.
void PATTERN();
std::vector<uint8_t> SCREEN();
// The text of CELLS 8 x 8 cells from (x, y) in colour FG, read back with the test font ('?' when a
// cell matches no glyph).
std::string TEXTAT(int x, int y, int cells, int fg);

// A fresh program state on a cleared CGA screen with the test font and the keys fed.
class MKFIXTURE : public ::testing::Test {
protected:
  void SetUp() override;
};

} // namespace MKTEST
