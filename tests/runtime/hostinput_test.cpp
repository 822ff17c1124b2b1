// The one input layer of the backends: a held key's repeat at the program's typematic rate, a
// quick tap seen as a press, the focus lost, the host's own keys, and the moment the program
// starts waiting for the pupil. Times are the backend's milliseconds, given by each call.
#include "runtime/bioskeys.h"
#include "runtime/host.h"
#include "runtime/hostinput.h"
#include "runtime/mousedrv.h"
#include "runtime/timer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace PC::HOST;

// A backend that delivers nothing: the tests give the input themselves.
void NOPOLL() {}
void NOWAIT(int) {}
void NOSOUND(int) {}
uint32_t NOCLOCK() {
  return 0;
}
void NOFINISH() {}
BACKEND QUIET = {NOPOLL, NOWAIT, NOSOUND, NOCLOCK, NOFINISH};

std::string DRAIN() {
  std::string keys;
  while (PC::KEYPRESSED()) keys += PC::READKEY();
  return keys;
}

class HostInput : public ::testing::Test {
protected:
  void SetUp() override {
    ACTIVE = &QUIET;
    PC::CLEARKEYBUFFER();
    PC::SETTYPEMATIC(0x2B); // the BIOS default: after 500 ms, every 91 ms
    FOCUSLOST();
    MOUSEPRESENT = true;
    MOUSEBUTTONS = 0;
  }
  void TearDown() override {
    HOSTKEY(HK_F12, nullptr);
    FOCUSLOST();
    PC::CLEARKEYBUFFER();
  }
};

TEST_F(HostInput, AHeldKeyRepeatsAtTheProgramsRateUntilItsOwnRelease) {
  ASSERT_EQ(TYPEMATICDELAY(), 500);
  ASSERT_EQ(TYPEMATICPERIOD(), 91);
  EXPECT_TRUE(KEYDOWN('a', 7, 1000));
  EXPECT_EQ(UNTILDUE(10000, 1000), 500);
  EXPECT_FALSE(DUE(1499));
  EXPECT_TRUE(DUE(1500));
  EXPECT_EQ(UNTILDUE(10000, 1500), 91);
  EXPECT_FALSE(DUE(1590));
  EXPECT_TRUE(DUE(1591));
  KEYUP(8); // another key let go: this one still repeats
  EXPECT_TRUE(DUE(1682));
  KEYUP(7);
  EXPECT_FALSE(DUE(9000));
  EXPECT_EQ(UNTILDUE(250, 9000), 250);
  EXPECT_EQ(DRAIN(), "aaaa");
  // A slower rate set by the program: 1 s, then every 500 ms.
  PC::SETTYPEMATIC(0x7F);
  KEYDOWN('b', 7, 20000);
  EXPECT_FALSE(DUE(20999));
  EXPECT_TRUE(DUE(21000));
  EXPECT_EQ(UNTILDUE(10000, 21000), TYPEMATICPERIOD());
  KEYUP(7);
  EXPECT_EQ(DRAIN(), "bb");
}

TEST_F(HostInput, AQuickTapIsDownForAtLeastMinpressAndASlowPressLetsGoAtOnce) {
  EXPECT_TRUE(BUTTON(1, true, 100));
  EXPECT_TRUE(BUTTON(1, false, 110));
  EXPECT_EQ(MOUSEBUTTONS, 1);
  EXPECT_TRUE(RELEASEPENDING());
  EXPECT_EQ(UNTILDUE(1000, 110), 30);
  EXPECT_FALSE(DUE(139));
  EXPECT_TRUE(DUE(140));
  EXPECT_EQ(MOUSEBUTTONS, 0);
  EXPECT_FALSE(RELEASEPENDING());
  BUTTON(2, true, 200);
  BUTTON(1, true, 210);
  BUTTON(2, false, 300);
  EXPECT_EQ(MOUSEBUTTONS, 1);
  // A press again before the late release: the button stays down.
  BUTTON(1, false, 220);
  BUTTON(1, true, 225);
  DUE(400);
  EXPECT_EQ(MOUSEBUTTONS, 1);
  EXPECT_FALSE(BUTTON(4, true, 500)); // the middle button is not the driver's
}

TEST_F(HostInput, ATouchHeldStillPressesTheRightButtonUntilItEnds) {
  HOLD(1000);
  EXPECT_EQ(UNTILDUE(10000, 1000), int(LONGPRESS));
  EXPECT_FALSE(DUE(1000 + LONGPRESS - 1));
  EXPECT_EQ(MOUSEBUTTONS, 0);
  EXPECT_TRUE(DUE(1000 + LONGPRESS));
  EXPECT_EQ(MOUSEBUTTONS, 2);
  EXPECT_EQ(UNTILDUE(10000, 2000), 10000); // nothing more is owed while it is held
  EXPECT_TRUE(UNHOLD(3000));
  EXPECT_EQ(MOUSEBUTTONS, 0);
  // A hold that ends early presses nothing, and nothing is owed after it.
  HOLD(4000);
  EXPECT_FALSE(UNHOLD(4000 + LONGPRESS - 1));
  EXPECT_FALSE(DUE(9000));
  EXPECT_EQ(MOUSEBUTTONS, 0);
  // Without a mouse the hold presses nothing; a lost focus ends it.
  MOUSEPRESENT = false;
  HOLD(10000);
  EXPECT_FALSE(DUE(20000));
  EXPECT_FALSE(UNHOLD(20000));
  MOUSEPRESENT = true;
  HOLD(30000);
  FOCUSLOST();
  EXPECT_FALSE(DUE(40000));
  EXPECT_EQ(MOUSEBUTTONS, 0);
}

TEST_F(HostInput, LosingTheFocusLetsGoOfEveryKeyAndButton) {
  KEYDOWN('x', 1, 0);
  BUTTON(1, true, 0);
  BUTTON(2, true, 0);
  BUTTON(2, false, 10);
  FOCUSLOST();
  EXPECT_EQ(MOUSEBUTTONS, 0);
  EXPECT_FALSE(DUE(5000));
  EXPECT_EQ(DRAIN(), "x");
}

TEST_F(HostInput, ThePointerAndTheButtonsNeedAMouse) {
  MOUSEPRESENT = false;
  MOUSEXPOS = 320;
  EXPECT_FALSE(BUTTON(1, true, 0));
  EXPECT_FALSE(POINTER(FITVIEW(640, 480), 0, 0));
  EXPECT_EQ(MOUSEBUTTONS, 0);
  EXPECT_EQ(MOUSEXPOS, 320);
  MOUSEPRESENT = true;
  EXPECT_TRUE(POINTER(FITVIEW(640, 480), 639, 479));
  EXPECT_EQ(MOUSEXPOS, 638); // the driver's space is twice as wide
  EXPECT_EQ(MOUSEYPOS, 199);
}

int SHOTS = 0;
void SHOOT() {
  SHOTS++;
}

TEST_F(HostInput, TheHostsKeysRunItsActionAndNoProgramSeesThem) {
  EXPECT_FALSE(TAKESKEY(HK_F12));
  EXPECT_FALSE(KEYDOWN(HK_F12, 1, 0)); // the PC's keyboard had no F12
  HOSTKEY(HK_F12, SHOOT);
  EXPECT_TRUE(TAKESKEY(HK_F12));
  EXPECT_TRUE(KEYDOWN(HK_F12, 1, 0));
  EXPECT_FALSE(DUE(5000)); // and it does not repeat
  EXPECT_EQ(SHOTS, 1);
  EXPECT_TRUE(PC::HOST::KEYBUFFEREMPTY());
  uint8_t before = PC::TOGGLES();
  EXPECT_TRUE(KEYDOWN(HK_NUMLOCK, 2, 0));
  EXPECT_EQ(PC::TOGGLES(), before ^ PC::TOGGLE_NUMLOCK);
  KEYDOWN(HK_NUMLOCK, 2, 0);
  EXPECT_EQ(PC::TOGGLES(), before);
  EXPECT_TRUE(PC::HOST::KEYBUFFEREMPTY());
}

} // namespace
