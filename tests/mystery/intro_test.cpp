// The way into the case: the title, the mouse and sound questions, the introduction menu and its
// instructions, the quit question turned down, and the detective's name.
#include "vstest.h"

#include "graphics/minigrx.h"
#include "input/mouse.h"

namespace {

using namespace VSTEST;
using namespace ZPLIRKO;

// Each test begins with a started case and an empty NAME, so a name found after GETNAME can only
// come from the keys the test fed.
class VsIntro : public VSFIXTURE {
protected:
  void SetUp() override {
    VSFIXTURE::SetUp();
    STARTCASE();
    // Cleared after STARTCASE, so that nothing set up before it can stand in for typed input.
    NAME = "";
  }
};

TEST_F(VsIntro, TheTitleShowsTheInfoLinesAndWaitsForEnter) {
  // ENTER comes last on purpose: had ESC, the arrow or the letter ended the title, the events
  // after it would still be queued and EVENTSLEFT would not be 0.
  FEED(SNAP() + KEYS(HK_ESC) + KEYS(HK_DOWN) + KEYS('x') + KEYS(HK_ENTER));
  EXPECT_TRUE(RUNS(SHOWTITLE));
  EXPECT_EQ(EVENTSLEFT(), 0);
  const SCREENSHOT &s = SNAPS().at(0);
  EXPECT_TRUE(CENTRED(s, 157, "The Case of the Test Fixture", 15));
  EXPECT_TRUE(CENTRED(s, 167, "A small case for the tests", 15));
  EXPECT_TRUE(CENTRED(s, 192, "Press ENTER to continue.", 15));
  EXPECT_EQ(PIXEL(s, 5, 5), 1);
}

TEST_F(VsIntro, TheSoundQuestionTakesYOrN) {
  struct CASE {
    EVENTS keys;
    // The third case starts with ENTER, which must not count as an answer: the question waits on
    // until Y.
    bool sound;
  } cases[] = {{KEYS('y'), true}, {KEYS('N'), false}, {KEYS(HK_ENTER) + KEYS('Y'), true}};
  for (auto &c : cases) {
    // The flag starts as the opposite of the expected answer, so an ASKSOUND that left it alone
    // would fail.
    SOUNDFLAG = !c.sound;
    FEED(SNAP() + c.keys);
    EXPECT_TRUE(RUNS(ASKSOUND));
    EXPECT_EQ(SOUNDFLAG, c.sound);
    const SCREENSHOT &s = SNAPS().at(0);
    EXPECT_TRUE(CENTRED(s, 90, "Do you want sound? Y/N", 15));
    EXPECT_TRUE(CENTRED(s, 192, "Press Y or N.", 9));
  }
}

TEST_F(VsIntro, TheMouseQuestionChoosesTheSteering) {
  MOUSEDRIVER(true);
  for (bool yes : {true, false}) {
    // YES is selected at first, so ENTER alone gives true; one DOWN moves to NO before ENTER.
    FEED(SNAP() + (yes ? EVENTS{} : KEYS(HK_DOWN)) + KEYS(HK_ENTER));
    EXPECT_TRUE(RUNS(ASKMOUSE));
    EXPECT_EQ(USEMOUSE, yes);
    const SCREENSHOT &s = SNAPS().at(0);
    EXPECT_TRUE(ROWIS(s, 0, 165, "Use the arrow keys to choose, then press", 9));
    EXPECT_TRUE(ROWIS(s, 0, 174, "ENTER.  Select YES to use the Mouse to", 9));
    EXPECT_TRUE(ROWIS(s, 0, 183, "search for clues. Select NO to use the", 9));
    EXPECT_TRUE(ROWIS(s, 0, 192, "keyboard.", 9));
    EXPECT_TRUE(CENTRED(s, 72, "Use the Mouse?", 0, 15));
  }
}

// The mark, font character 26 in light red, before the item, and nothing before the other.
bool MARKAT(const SCREENSHOT &s, int item) {
  // Both 8 by 8 cells are compared, at x 8 to 15 and y 75 to 82 or 95 to 102. An old mark not
  // wiped after a move therefore fails as surely as a missing one.
  for (int k = 0; k < 2; k++)
    for (int r = 0; r < 8; r++)
      for (int i = 0; i < 8; i++) {
        // A character takes 8 font bytes, one per row, with the top bit leftmost: row 3 of
        // character 26 is byte 211, and 0x80 >> 2 tests its third pixel.
        bool set = k == item && (MINIGRX::FONT[26 * 8 + r] & (0x80 >> i));
        if (PIXEL(s, 8 + i, 75 + 20 * k + r) != (set ? 12 : 0)) return false;
      }
  return true;
}

TEST_F(VsIntro, TheMenuTogglesWithAnyArrowAndEnterOnTheStoryReturns) {
  // The mark goes 0, 1, 0, 1: RIGHT toggles it as UP and DOWN do, and x leaves it where it is.
  FEED(SNAP() + KEYS(HK_DOWN) + SNAP() + KEYS(HK_UP) + SNAP() + KEYS(HK_RIGHT) + KEYS('x') +
       SNAP() + KEYS(HK_ENTER));
  EXPECT_TRUE(RUNS(DOINTRO));
  EXPECT_EQ(NEXT, STORY);
  // An assertion that stops the test, since the indexing below needs all four pictures.
  ASSERT_EQ(SNAPS().size(), 4u);
  const SCREENSHOT &s = SNAPS()[0];
  EXPECT_TRUE(CENTRED(s, 0, "VOSSICUM", 15));
  EXPECT_TRUE(CENTRED(s, 182, "Use arrows to choose, then press ENTER.", 9));
  EXPECT_TRUE(CENTRED(s, 192, "Press ESC to quit.", 9));
  EXPECT_TRUE(ROWIS(s, 24, 75, "Instructions", 15));
  EXPECT_TRUE(ROWIS(s, 24, 95, "The Case of the Test Fixture", 15));
  EXPECT_TRUE(ROWIS(s, 24, 105, "(read the story)", 15));
  EXPECT_TRUE(MARKAT(SNAPS()[0], 0));
  EXPECT_TRUE(MARKAT(SNAPS()[1], 1));
  EXPECT_TRUE(MARKAT(SNAPS()[2], 0));
  EXPECT_TRUE(MARKAT(SNAPS()[3], 1));
}

TEST_F(VsIntro, InstructionsAndTheQuitQuestionComeBackToTheMenu) {
  // ESC does not leave the instructions, ENTER does. DOWN then puts the mark on the story before
  // ESC brings the quit question, which ignores DOWN and is turned down by n. The last DOWN and
  // ENTER reach the story only because the mark is back on item 0.
  FEED(KEYS(HK_ENTER) + SNAP() + KEYS(HK_ESC) + KEYS(HK_ENTER) + KEYS(HK_DOWN) + KEYS(HK_ESC) +
       SNAP() + KEYS(HK_DOWN) + KEYS('n') + SNAP() + KEYS(HK_DOWN) + KEYS(HK_ENTER));
  EXPECT_TRUE(RUNS(DOINTRO));
  EXPECT_EQ(NEXT, STORY);
  ASSERT_EQ(SNAPS().size(), 3u);
  const SCREENSHOT &inst = SNAPS()[0], &quit = SNAPS()[1], &back = SNAPS()[2];
  EXPECT_TRUE(CENTRED(inst, 0, "INSTRUCTIONS", 15));
  EXPECT_TRUE(ROWIS(inst, 0, 27, "This VOSSICUM has three parts:", 10));
  EXPECT_TRUE(ROWIS(inst, 0, 63, "          The Questions", 10));
  EXPECT_TRUE(ROWIS(inst, 0, 162, "crack this little caper.", 10));
  EXPECT_TRUE(CENTRED(inst, 192, "Press ENTER to continue.", 15));
  EXPECT_TRUE(CENTRED(quit, 90, "Are you sure you want to quit? Y/N", 15));
  EXPECT_TRUE(CENTRED(quit, 192, "Press Y or N.", 9));
  // Back on the menu the mark starts on "Instructions" again.
  EXPECT_TRUE(MARKAT(back, 0));
}

TEST_F(VsIntro, TheNameIsTypedWithoutLeadingBlanksAndConfirmed) {
  // ENTER is refused on an empty field and again after two blanks. "  sam 7" loses its leading
  // blanks, keeps the inner one and is put in capitals, giving SAM 7; n asks again, and Kim with Y
  // ends the call with KIM.
  FEED(SNAP() + KEYS(HK_ENTER) + KEYS(' ', 2) + KEYS(HK_ENTER) + TYPE("  sam 7") + KEYS(HK_ENTER) +
       SNAP() + KEYS('n') + SNAP() + TYPE("Kim") + KEYS(HK_ENTER) + KEYS('Y'));
  EXPECT_TRUE(RUNS(GETNAME));
  EXPECT_EQ(NAME, "KIM");
  ASSERT_EQ(SNAPS().size(), 3u);
  const SCREENSHOT &ask = SNAPS()[0], &confirm = SNAPS()[1], &again = SNAPS()[2];
  EXPECT_TRUE(ROWIS(ask, 0, 27, "Greetings, detective.", 9));
  EXPECT_TRUE(ROWIS(ask, 0, 54, "computer. Please type your name.", 9));
  EXPECT_TRUE(CENTRED(ask, 192, "Type your name, then press ENTER.", 15));
  EXPECT_EQ(PIXEL(ask, 104, 112), 7);
  // This point lies inside the typing field, whose 12 characters cover x 112 to 207 and y 120 to
  // 127.
  EXPECT_EQ(PIXEL(ask, 150, 125), 15);
  EXPECT_TRUE(CENTRED(confirm, 80, "Your name is SAM 7.", 15));
  EXPECT_TRUE(CENTRED(confirm, 90, "Is this correct? Y/N", 15));
  // Asked again, from an empty field.
  EXPECT_TRUE(TEXTAT(again, 112, 120, 12, 8, 15) == std::string(12, ' '));
  EXPECT_TRUE(ROWIS(again, 0, 27, "Greetings, detective.", 9));
}

} // namespace
