#include "harness.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

std::vector<std::string> PROBE(const std::string &script, std::vector<std::string> extra = {}) {
  std::string dir = HARNESS::WORKFOLDER("input");
  HARNESS::RUN r = HARNESS::RUNEXE(INPUTPROBE_EXE, dir, script, extra);
  EXPECT_EQ(r.EXITCODE, 0) << r.STDERR;
  std::vector<std::string> lines;
  std::istringstream in(HARNESS::READFILE(dir + "/stdout.txt"));
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

} // namespace

// The codes are written as numbers here on purpose: they pin the names of input/keyboard.h to the
// PC's own values.
TEST(Keyboard, ExtendedKeysComeBackAsScanCodePlus128AndNumLockIsForcedOff) {
  auto out = PROBE(R"(
    key UP
    key HOME
    key PGDN
    key F1
    key F10
    key DEL
    key INS
    key y
    key KP8
    key KP1
    key q
  )");
  EXPECT_EQ(out, (std::vector<std::string>{
                     "mouse 0 0 0 0 0", "key 200 numlock 0", "key 199 numlock 0",
                     "key 209 numlock 0", "key 187 numlock 0", "key 196 numlock 0",
                     "key 211 numlock 0", "key 210 numlock 0", "key 121 numlock 0",
                     "key 200 numlock 0", "key 207 numlock 0", "key 113 numlock 0"}));
}

TEST(Keyboard, NumLockSwitchedOnBetweenKeysIsSwitchedOffAgain) {
  // The pupil switches Num Lock on while the program is busy after a key; the next key read
  // switches it off again, so the keypad still gives arrows. Switched on while the program waits
  // for a key, it gives that key its digit.
  auto busy = PROBE(R"(
    key b
    numlock on
    key KP2
    key q
  )");
  EXPECT_EQ(busy[2], "key 208 numlock 0");
  auto waiting = PROBE(R"(
    key a
    numlock on
    key KP2
    key KP2
    key q
  )");
  EXPECT_EQ(waiting[2], "key 50 numlock 1");
  EXPECT_EQ(waiting[3], "key 208 numlock 0");
}

TEST(Keyboard, KeysTypedWhileTheProgramWasBusyAreLost) {
  auto out = PROBE(R"(
    key b
    typeahead x
    typeahead y
    key c
    key q
  )");
  EXPECT_EQ(out, (std::vector<std::string>{"mouse 0 0 0 0 0", "key 98 numlock 0",
                                           "key 99 numlock 0", "key 113 numlock 0"}));
}

TEST(Mouse, WithoutADriverNothingIsReported) {
  auto out = PROBE(R"(
    mouse 100 50
    click left
    key q
  )");
  EXPECT_EQ(out[0], "mouse 0 0 0 0 0");
}

TEST(Mouse, PositionsInHalfPixelsAndButtonsAsHeld) {
  auto out = PROBE(R"(
    key m
    mouse 319 199
    press left
    mouse 10 20
    release left
    click right
    key q
  )",
                   {"--mouse=yes"});
  // The driver starts at the screen's centre after its reset.
  EXPECT_EQ(out[0], "mouse 1 320 100 0 0");
  // The program reads x, y and the button in separate calls, so an event may land between two of
  // them, as a real mouse's would; the states it settles in come in order.
  std::vector<std::string> want = {"at 320 100 left 0", "at 638 199 left 0", // 638 div 2 = 319
                                   "at 638 199 left 1", "at 20 20 left 1",   // held until released
                                   "at 20 20 left 0"};
  size_t i = 0;
  for (auto &l : out)
    if (i < want.size() && l == want[i]) i++;
  EXPECT_EQ(i, want.size()) << testing::PrintToString(out);
}
