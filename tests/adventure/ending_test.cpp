// A robot catching the man, the trap, and the store computer's dialogue to the end of a game.
#include "aruxtest.h"

#include "graphics/minigrx.h"

namespace {

using namespace ARUXTEST;
using namespace ARUX;

class AdventureEnding : public ARUXFIXTURE {};

TEST_F(AdventureEnding, ACaughtManIsPutInAtTheBackDoor) {
  PLACE(7, 3, 100);
  HAVETHING[3] = true;
  // One snapshot for each of the two screens, the robot's text and then the back door, each left
  // by an ENTER.
  FEED(SNAP() + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ENTER));
  DOCAUGHT();
  EXPECT_EQ(ROW(SNAPS()[0], 92), "SNIFF, SNIFF! The robot smells you");
  IMAGE door = SNAPS()[1];
  EXPECT_EQ(ROW(door, 0, 9), "You are standing outside the back door");
  EXPECT_EQ(ROW(door, 9, 9), "of Ruxley's Department store. The door");
  EXPECT_EQ(ROW(door, 27, 9), "inside before the door locks.");
  EXPECT_EQ(GY, 7);
  EXPECT_EQ(GX, 4);
  EXPECT_EQ(MX, 280);
  EXPECT_EQ(MY, 50);
  // Being caught costs the man his place but not his things, and the robot stays in its room.
  EXPECT_TRUE(HAVETHING[3]);
  EXPECT_EQ(ROBOGRID[7][3], 6);
}

TEST_F(AdventureEnding, TheTrapPutsTheManOnTheTopFloorWhereHeWas) {
  PLACE(4, 2, -104);
  // Must follow PLACE, as the text to load depends on the room the man is in.
  LOADTEXT(GGTT());
  // W and ESC are stray keys here. The wait takes only ENTER, so both must be swallowed without a
  // quit question, and the check for no events left shows that they were.
  FEED(SNAP() + KEYS('W') + KEYS(HK_ESC) + KEYS(HK_ENTER));
  DOTRAP();
  EXPECT_EQ(ROW(SNAPS()[0], 92), "The floor opens under your feet! You");
  EXPECT_TRUE(TESTSCREEN::CENTRED(SNAPS()[0], 192, "Press ENTER to continue.", 9, 0));
  EXPECT_EQ(FEEDHOST::EVENTSLEFT(), 0);
  EXPECT_EQ(GY, 1);
  EXPECT_EQ(GX, 1);
  // The distance is kept but the sign is not: -104 becomes 104.
  EXPECT_EQ(MX, 104);
}

// The password screen answered, then what the computer says next.
IMAGE AFTERPASSWORD(int version, const std::string &typed) {
  VER = int16_t(version);
  // ENTER leaves the first screen, then comes the password and Y to confirm it. The snapshot
  // catches the verdict before the last ENTER moves on.
  FEED(KEYS(HK_ENTER) + TYPE(typed) + TYPE("Y") + SNAP() + KEYS(HK_ENTER));
  // A right password leads on to questions that have no keys here, so the call goes through RUNS,
  // which copes with a feed that ends early.
  RUNS(DOCOMPUTER);
  return SNAPS().empty() ? IMAGE() : SNAPS()[0];
}

TEST_F(AdventureEnding, TheComputerTakesItsVersionsPasswordWithOrWithoutTheBlank) {
  // One blank or none is accepted, and the password may stand inside a longer answer. Two blanks,
  // half of the password or the password of another version is refused.
  struct CASE {
    int VERSION;
    const char *TYPED;
    bool RIGHT;
  } cases[] = {{.VERSION = 0, .TYPED = "ANT SOUP", .RIGHT = true},
               {.VERSION = 0, .TYPED = "ANTSOUP", .RIGHT = true},
               {.VERSION = 0, .TYPED = "I LIKE ANT SOUP", .RIGHT = true},
               {.VERSION = 0, .TYPED = "ANT  SOUP", .RIGHT = false},
               {.VERSION = 0, .TYPED = "LIP RING", .RIGHT = false},
               {.VERSION = 1, .TYPED = "LIPRING", .RIGHT = true},
               {.VERSION = 2, .TYPED = "BEAN NOSE", .RIGHT = true},
               {.VERSION = 3, .TYPED = "GIGGLEHOUSE", .RIGHT = true},
               {.VERSION = 3, .TYPED = "GIGGLE", .RIGHT = false}};
  for (auto &c : cases) {
    SetUp();
    IMAGE s = AFTERPASSWORD(c.VERSION, c.TYPED);
    EXPECT_EQ(ROW(s, 0, 10),
              c.RIGHT ? "PASSWORD CORRECT! WELCOME, TOM." : "BZZZT! THAT IS NOT THE PASSWORD.")
        << c.TYPED;
    if (c.RIGHT) {
      EXPECT_TRUE(TESTSCREEN::CENTRED(s, 45, DEPTTEXT[c.VERSION].str() + " DEPARTMENT", 15, 0));
    }
    // Neither verdict ends the game by itself.
    EXPECT_FALSE(DONE);
  }
}

TEST_F(AdventureEnding, AnEmptyPasswordLeavesTheComputer) {
  // An empty password is not read back for a Y or N, so the second ENTER leads straight to the
  // reply.
  FEED(KEYS(HK_ENTER) + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ENTER));
  EXPECT_TRUE(RUNS(DOCOMPUTER));
  EXPECT_EQ(ROW(SNAPS()[0], 0, 10), "NO PASSWORD? THEN NO SHOPPING.");
  EXPECT_FALSE(DONE);
}

TEST_F(AdventureEnding, ATypedPasswordCanBeTypedAgain) {
  // N goes back to the password question, and only the answer confirmed by Y is judged: ANT SOAP
  // is never refused, just replaced.
  FEED(KEYS(HK_ENTER) + TYPE("ANT SOAP") + SNAP() + TYPE("N") + TYPE("ANT SOUP") + TYPE("Y") +
       SNAP());
  RUNS(DOCOMPUTER);
  EXPECT_EQ(ROW(SNAPS()[0], 0, 10), "You typed ANT SOAP.");
  EXPECT_EQ(ROW(SNAPS()[0], 9, 10), "Is that correct?");
  EXPECT_EQ(ROW(SNAPS()[1], 0, 10), "PASSWORD CORRECT! WELCOME, TOM.");
}

// Whom the present is for, the gifts, the version's ending, and another game.
TEST_F(AdventureEnding, TheComputerEndsTheGameWithTheOfferToPlayAgain) {
  VER = 1;
  // MOTHER is turned down and the question is put again, then PA is accepted. The four snapshots
  // are the refusal, the gift list, the version's ending and the offer of another game.
  FEED(KEYS(HK_ENTER) + TYPE("LIP RING") + TYPE("Y") + KEYS(HK_ENTER) + TYPE("MOTHER") + SNAP() +
       KEYS(HK_ENTER) + TYPE("PA") + SNAP() + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ENTER, 3) + SNAP() +
       TYPE("Y"));
  DOCOMPUTER();
  EXPECT_TRUE(DONE);
  // Stops the test here if the dialogue went another way, as the lines below index the snapshots
  // up to 3.
  ASSERT_EQ(SNAPS().size(), 4u);
  EXPECT_EQ(ROW(SNAPS()[0], 0, 10), "HMM. THAT IS NOT WHO THE PRESENT IS FOR.");
  IMAGE gifts = SNAPS()[1];
  EXPECT_EQ(ROW(gifts, 0), "Gifts for under $5:");
  EXPECT_EQ(ROW(gifts, 18, 10), "Safety strap for sunglasses");
  EXPECT_EQ(ROW(gifts, 45), "Gifts for over $5:");
  EXPECT_EQ(ROW(gifts, 63, 10), "Imitation alligator wallet");
  EXPECT_EQ(ROW(gifts, 81, 10), "Star-shaped sunglasses");
  EXPECT_EQ(ROW(SNAPS()[2], 0, 10), "YOU CHOOSE THE SAFETY STRAP FOR");
  EXPECT_EQ(ROW(SNAPS()[3], 0, 10), "WOULD YOU LIKE TO PLAY AGAIN?");
}

TEST_F(AdventureEnding, NoToPlayingAgainEndsTheProgram) {
  VER = 3;
  // The same path as in the test above with the refusal left out: the four ENTERs stand for the
  // one after the gift list and the three after the ending.
  FEED(KEYS(HK_ENTER) + TYPE("GIGGLE HOUSE") + TYPE("Y") + KEYS(HK_ENTER) + TYPE("DAD") +
       KEYS(HK_ENTER, 4) + TYPE("N"));
  // DOCOMPUTER ends the process on N, so it is run in a child process and its exit status is
  // compared.
  EXPECT_EXIT(DOCOMPUTER(), ::testing::ExitedWithCode(0), "");
}

} // namespace
