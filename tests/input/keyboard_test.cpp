// GETKEY in process, fed from the virtual keyboard: every key of the code table, and Num Lock held
// off for the whole wait.
#include "feed.h"
#include "input/keyboard.h"
#include "runtime/bioskeys.h"
#include "runtime/host.h"

#include <gtest/gtest.h>

using namespace PC::HOST;

namespace {

int KEYCODE() {
  return uint8_t(KEYBOARD::GETKEY());
}

TEST(GETKEY, EveryKeyOfTheTable) {
  struct CASE {
    int HOSTKEY, CODE;
  } CASES[] = {
      {HK_ENTER, 13},
      {HK_ESC, 27},
      {HK_BACKSPACE, 8},
      {'y', 121},
      {'Y', 89},
      {HK_HOME, 199},
      {HK_UP, 200},
      {HK_PGUP, 201},
      {HK_LEFT, 203},
      {HK_RIGHT, 205},
      {HK_END, 207},
      {HK_DOWN, 208},
      {HK_PGDN, 209},
      {HK_INS, 210},
      {HK_DEL, 211},
      {HK_F1, 187},
      {HK_F1 + 9, 196},
      // The keypad with Num Lock off, as GETKEY leaves it.
      {HK_KP0 + 7, 199},
      {HK_KP0 + 8, 200},
      {HK_KP0 + 9, 201},
      {HK_KP0 + 4, 203},
      {HK_KP0 + 6, 205},
      {HK_KP0 + 1, 207},
      {HK_KP0 + 2, 208},
      {HK_KP0 + 3, 209},
      {HK_KP0 + 0, 210},
      {HK_KPDOT, 211},
  };
  PC::SETTOGGLES(KEYBOARD::NCOMP);
  for (auto C : CASES) {
    FEEDHOST::FEED(FEEDHOST::KEYS(C.HOSTKEY));
    int K = -1;
    ASSERT_TRUE(FEEDHOST::RUNS([&] { K = KEYCODE(); })) << C.HOSTKEY;
    EXPECT_EQ(K, C.CODE) << C.HOSTKEY;
    EXPECT_EQ(PC::TOGGLES() & KEYBOARD::NCOMP, 0);
  }
}

TEST(GETKEY, NumLockSwitchedOnDuringTheWaitIsSwitchedOffAgain) {
  // The pupil presses Num Lock a millisecond into the wait, the keypad 8 a millisecond later.
  bool DONE = false;
  double START = FEEDHOST::NOWMS();
  FEEDHOST::FEED(FEEDHOST::KEYS(HK_KP0 + 8), [&](double MS) {
    if (!DONE && MS >= START + 1) PC::SETTOGGLES(PC::TOGGLES() | KEYBOARD::NCOMP), DONE = true;
  });
  int K = -1;
  ASSERT_TRUE(FEEDHOST::RUNS([&] { K = KEYCODE(); }));
  EXPECT_TRUE(DONE);
  EXPECT_EQ(K, 200);
}

TEST(GETKEY, KeysWaitingBeforeTheCallAreNeverReturned) {
  FEEDHOST::FEED(FEEDHOST::KEYS('c'));
  PRESSKEY('a');
  PRESSKEY(HK_UP);
  int K = -1;
  ASSERT_TRUE(FEEDHOST::RUNS([&] { K = KEYCODE(); }));
  EXPECT_EQ(K, 'c');
}

} // namespace
