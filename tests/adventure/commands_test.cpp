// The dialog commands: take with every kind of answer, use on the robots, the inventory's layout,
// and the colours put back on a CGA display after the store computer.
#include "aruxtest.h"

#include "graphics/minigrx.h"

namespace {

using namespace ARUXTEST;
using namespace ARUX;

class AdventureCommands : public ARUXFIXTURE {};
using TESTSCREEN::CENTRED;

// The room drawn with its texts; ENTER between sections.
void ENTER(int gy, int gx) {
  PLACE(gy, gx, 24);
  // More presses than a room's sections need, so that SHOWROOM does not run short; the empty feed
  // afterwards keeps the spare ones out of the test's own input.
  FEED(KEYS(HK_ENTER, 9));
  SHOWROOM();
  FEED({});
}

// The answer typed into the take box, with the screen as the message stands.
IMAGE TAKE(const std::string &answer) {
  // The snapshot falls between the answer and the ENTER that closes the message, the only time the
  // message is on the screen.
  FEED(TYPE(answer) + SNAP() + KEYS(HK_ENTER));
  DOTAKE();
  EXPECT_FALSE(SNAPS().empty());
  // A blank image in place of a missing snapshot lets the caller's text checks fail without
  // reading past the end of an empty list.
  return SNAPS().empty() ? IMAGE() : SNAPS()[0];
}

TEST_F(AdventureCommands, TakingTheMarblesPutsThemInTheKnapsack) {
  ENTER(2, 1);
  IMAGE s = TAKE("MARBLE");
  EXPECT_EQ(TESTSCREEN::TEXTAT(s, 40, 83, 23, 0, 15), "You pick up the marbles");
  EXPECT_EQ(TESTSCREEN::TEXTAT(s, 40, 93, 30, 0, 15), "and put them in your knapsack.");
  EXPECT_TRUE(HAVETHING[1]);
  EXPECT_EQ(TAKEGRID[2][1], 0);
  EXPECT_EQ(KEY, KNONE);
  // Taken once the box has closed, unlike s. The 28 by 9 pixels checked next are where the marbles
  // stood, now covered in black.
  IMAGE after = TESTSCREEN::SCREEN();
  for (int y = 73; y <= 81; y++)
    for (int x = 232; x <= 259; x++) ASSERT_EQ(TESTSCREEN::PIXEL(after, x, y), 0) << x << "," << y;
  // The room's first section is shown again where it was.
  EXPECT_EQ(ROW(after, CONFIGST.SY), "TOYS AND GAMES. Teddy bears, kites,");
  EXPECT_EQ(CONFIGST.PN, 40);
}

TEST_F(AdventureCommands, AnswersThatTakeNothingSayWhy) {
  ENTER(2, 1);
  // Set by hand, while the marbles are really taken on the next line, so the cases below meet an
  // owned thing of either kind.
  HAVETHING[5] = true; // the car
  TAKE("MARBLE");
  // CAR AND SHOE and SHOE AND CAR get the same reply although the car is owned: the shoe decides
  // it, whatever the word order. A CAR shows that a thing is also found behind another word.
  struct CASE {
    const char *ANSWER;
    const char *SAYS;
  } cases[] = {{.ANSWER = "MARBLE", .SAYS = "You already have that item."},
               {.ANSWER = "RADIO", .SAYS = "You can't get that item here."},
               {.ANSWER = "PINS", .SAYS = "You don't need them."},
               {.ANSWER = "CAR AND SHOE", .SAYS = "You can't get that item here."},
               {.ANSWER = "SHOE AND CAR", .SAYS = "You can't get that item here."},
               {.ANSWER = "A CAR", .SAYS = "You already have that item."}};
  for (auto &c : cases) {
    IMAGE s = TAKE(c.ANSWER);
    EXPECT_TRUE(CENTRED(s, 83, c.SAYS, 0, 15)) << c.ANSWER;
  }
  IMAGE s = TAKE("DESK");
  EXPECT_EQ(TESTSCREEN::TEXTAT(s, 40, 83, 30, 0, 15), "A security lock keeps you from");
  EXPECT_EQ(TESTSCREEN::TEXTAT(s, 40, 93, 10, 0, 15), "taking it.");
}

TEST_F(AdventureCommands, ThePerfumeMayBeAskedForByItsName) {
  VER = 2;
  ENTER(6, 4);
  IMAGE s = TAKE("FROG KISS");
  EXPECT_EQ(TESTSCREEN::TEXTAT(s, 40, 83, 23, 0, 15), "You pick up the perfume");
  EXPECT_EQ(TESTSCREEN::TEXTAT(s, 40, 93, 28, 0, 15), "and put it in your knapsack.");
  EXPECT_TRUE(HAVETHING[4]);
  // Asked for again by its name, the perfume gets the security lock message and not the one about
  // already having the item.
  s = TAKE("FROG KISS");
  EXPECT_EQ(TESTSCREEN::TEXTAT(s, 40, 83, 30, 0, 15), "A security lock keeps you from");
}

TEST_F(AdventureCommands, EscapeClosesTheBoxesWithNothingChanged) {
  // Opening a box changes what colour 8 maps to. Setting it to 2 first lets the last check show
  // that closing by ESC puts the old value back.
  MINIGRX::SETTFRCOLOR(8, 2);
  ENTER(2, 1);
  IMAGE before = TESTSCREEN::SCREEN();
  FEED(KEYS(HK_ESC));
  DOTAKE();
  EXPECT_EQ(TESTSCREEN::DIFFERENCE(TESTSCREEN::SCREEN(), before), "");
  EXPECT_FALSE(HAVETHING[1]);
  FEED(KEYS(HK_ESC));
  DOUSE();
  EXPECT_EQ(TESTSCREEN::DIFFERENCE(TESTSCREEN::SCREEN(), before), "");
  // The escape character is left in OT as the answer, which lets a caller tell ESC from a typed
  // word.
  EXPECT_EQ(OT.str(), "\x1B");
  EXPECT_EQ(MINIGRX::CGATRANSFER[8], 2);
}

TEST_F(AdventureCommands, TheInventoryListsTwoThingsARow) {
  // Things 1, 2 and 5 fill the places in order with no gaps for 3 and 4: the first two share row
  // 80 at x 56 and 224, and the car, as the third, starts row 90.
  HAVETHING[1] = HAVETHING[2] = HAVETHING[5] = true;
  FEED(SNAP() + KEYS(HK_ENTER));
  DOINV();
  IMAGE s = SNAPS()[0];
  EXPECT_EQ(TESTSCREEN::TEXTAT(s, 48, 65, 27, 0, 15), "In your knapsack, you have:");
  EXPECT_EQ(TESTSCREEN::TEXTAT(s, 56, 80, 7, 8, 15), "MARBLES");
  EXPECT_EQ(TESTSCREEN::TEXTAT(s, 224, 80, 5, 8, 15), "RADIO");
  EXPECT_EQ(TESTSCREEN::TEXTAT(s, 56, 90, 3, 8, 15), "CAR");
  EXPECT_TRUE(CENTRED(s, 127, "Press ENTER to continue.", 4, 15));
}

TEST_F(AdventureCommands, TheRightThingSwitchesARobotOffForTheGame) {
  struct CASE {
    int VERSION;
    const char *FIRSTROW;
  } cases[] = {{.VERSION = 1, .FIRSTROW = "You switch on the radio and hand it"},
               {.VERSION = 0, .FIRSTROW = "You switch on the radio and hand it"}};
  for (auto &c : cases) {
    // Each round uses up the radio and the robot, so the game is set up afresh. VER is given after
    // this call because SetUp puts the version back to 0.
    SetUp();
    VER = int16_t(c.VERSION);
    // The room is drawn first without its robot to get a reference image. After the radio is used,
    // the 80 by 44 pixels round the robot must match it, which shows that the robot is wiped and
    // the background restored.
    ROBOGRID[3][1] = 0;
    ENTER(3, 1);
    IMAGE empty = TESTSCREEN::SCREEN();
    ROBOGRID[3][1] = 1;
    ENTER(3, 1);
    HAVETHING[2] = true;
    FEED(TYPE("RADIO"));
    DOUSE();
    IMAGE s = TESTSCREEN::SCREEN();
    for (int y = 38; y <= 81; y++)
      for (int x = 120; x <= 199; x++)
        ASSERT_EQ(TESTSCREEN::PIXEL(s, x, y), TESTSCREEN::PIXEL(empty, x, y)) << x << "," << y;
    EXPECT_EQ(ROW(s, 92), c.FIRSTROW);
    // Version 0 hears where the plants are.
    EXPECT_EQ(SHOWS(s, "DEPARTMENT, ON FLOOR 2!\""), c.VERSION == 0);
    EXPECT_FALSE(HAVETHING[2]);
    EXPECT_EQ(ROBOGRID[3][1], 0);
  }
}

TEST_F(AdventureCommands, TheCandyRobotInTheMasherVersionDropsAShoppingList) {
  VER = 2;
  ENTER(7, 3);
  HAVETHING[4] = true;
  // Two texts follow one another: the snapshot holds the spraying, and the ENTER after it brings
  // up the shopping list, which is still on the screen when DOUSE returns.
  FEED(TYPE("PERFUME") + SNAP() + KEYS(HK_ENTER));
  DOUSE();
  EXPECT_EQ(ROW(SNAPS()[0], 92), "You spray the Frog Kiss under the");
  EXPECT_EQ(ROW(TESTSCREEN::SCREEN(), 92), "A shopping list falls out of the");
  EXPECT_EQ(ROBOGRID[7][3], 0);
}

// In a robot's room a wrong thing, the right thing while it is not in the knapsack, or the computer
// while the robot stands, gets the man caught; ESC does not.
TEST_F(AdventureCommands, AWrongUseInARobotsRoomEndsTheMovesForTheRobot) {
  struct CASE {
    int GY, GX, VERSION;
    const char *ANSWER;
    bool CAUGHT;
  } cases[] = {{.GY = 3, .GX = 1, .VERSION = 0, .ANSWER = "SHOE", .CAUGHT = true},
               {.GY = 3, .GX = 1, .VERSION = 0, .ANSWER = "RADIO", .CAUGHT = true},
               {.GY = 4, .GX = 5, .VERSION = 1, .ANSWER = "COMPUTER", .CAUGHT = true},
               {.GY = 3, .GX = 1, .VERSION = 0, .ANSWER = "\x1B", .CAUGHT = false}};
  for (auto &c : cases) {
    SetUp();
    VER = int16_t(c.VERSION);
    ENTER(c.GY, c.GX);
    // U opens the use box from within MOVEMAN. ESC is fed as a lone key because TYPE would add an
    // ENTER after it.
    EVENTS e = KEYS('U') + (c.ANSWER[0] == 27 ? KEYS(HK_ESC) : TYPE(c.ANSWER));
    if (c.CAUGHT) e = e + SNAP() + KEYS(HK_ENTER);
    FEED(e);
    // A caught man ends MOVEMAN, so it comes back by itself; after ESC he walks on and the keys
    // run out first.
    EXPECT_EQ(RUNS(MOVEMAN), c.CAUGHT) << c.ANSWER;
    if (c.CAUGHT) {
      EXPECT_EQ(TESTSCREEN::TEXTAT(SNAPS()[0], 40, 83, 28, 0, 15), "You do not have that item in");
    }
    // The robot stays on duty in each case, even where the answer was the thing that would switch
    // it off.
    EXPECT_GT(ROBOGRID[c.GY][c.GX], 0);
  }
}

// The box turns dark grey black while it is open; the room comes back in its own colours.
TEST_F(AdventureCommands, AfterTheStoreComputerTheRoomIsRedrawnInItsColours) {
  PC::HOST::OPT.EGA = false;
  // SetUp has already initialized for EGA, so the program is initialized again once the option
  // says CGA.
  INITIALIZE();
  VER = 2;
  ENTER(5, 4);
  EXPECT_EQ(TESTSCREEN::PIXEL(300, 40), 2);
  // After COMPUTER, the first ENTER passes the opening screen, the second gives an empty password
  // and the third closes the reply, so the game goes on.
  FEED(TYPE("COMPUTER") + KEYS(HK_ENTER) + KEYS(HK_ENTER) + KEYS(HK_ENTER));
  DOUSE();
  EXPECT_FALSE(DONE);
  EXPECT_EQ(MINIGRX::CGATRANSFER[8], 2);
  EXPECT_EQ(TESTSCREEN::PIXEL(300, 40), 2);
  // White text reads back as colour 3 here, since this CGA mode has only colours 0 to 3.
  EXPECT_EQ(ROW(TESTSCREEN::SCREEN(), 100, 3), "HOUSEWARES. Pots, pans, toasters and");
}

} // namespace
