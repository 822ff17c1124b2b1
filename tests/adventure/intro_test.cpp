// The opening of a game and the questions at the foot of the screen.
#include "aruxtest.h"

#include "graphics/minigrx.h"

namespace {

using namespace ARUXTEST;
using namespace ARUX;

class AdventureIntro : public ARUXFIXTURE {};

// One way through the opening questions: the gift typed, the version it must lead to, and whether
// an extra screen that repeats the gift comes first.
struct OPENING {
  const char *NAME;
  const char *GIFT; // nullptr: a new pupil
  int VERSION;
  bool SECTION5;
};

// Each gift leads to the version after its own, and BOOK, the last, wraps round to 0. A PLANT BOOK
// holds two gift words and gets version 1, so the plant wins over the book. An unknown gift falls
// back to version 0.
const OPENING OPENINGS[] = {
    {.NAME = "a new pupil", .GIFT = nullptr, .VERSION = 0, .SECTION5 = false},
    {.NAME = "the plant bought last time", .GIFT = "PLANT", .VERSION = 1, .SECTION5 = false},
    {.NAME = "a sunglass strap", .GIFT = "SUNGLASS STRAP", .VERSION = 2, .SECTION5 = false},
    {.NAME = "a potato masher", .GIFT = "POTATO MASHER", .VERSION = 3, .SECTION5 = false},
    {.NAME = "the book: all four done", .GIFT = "BOOK", .VERSION = 0, .SECTION5 = true},
    {.NAME = "a plant book: the later test wins",
     .GIFT = "A PLANT BOOK",
     .VERSION = 1,
     .SECTION5 = false},
    {.NAME = "a gift the store never sold", .GIFT = "TEDDY", .VERSION = 0, .SECTION5 = true}};

TEST_F(AdventureIntro, TheGiftBoughtBeforeChoosesTheVersion) {
  for (auto &o : OPENINGS) {
    SetUp();
    // The title, no look at the store, the name (an empty one is refused), confirmed.
    EVENTS e = KEYS('X') + KEYS(HK_ENTER) + TYPE("N") + KEYS(HK_ENTER) + TYPE("ANN") + TYPE("Y");
    if (o.GIFT) {
      // Y says that the player has bought a gift before, so its name is asked for; N skips that
      // question.
      e = e + TYPE("Y") + TYPE(o.GIFT);
      if (o.SECTION5) e = e + SNAP() + KEYS(HK_ENTER);
    } else {
      e = e + TYPE("N");
    }
    FEED(e + KEYS(HK_ENTER, 4));
    INTRO();
    EXPECT_EQ(VER, o.VERSION) << o.NAME;
    EXPECT_EQ(NAME.str(), "ANN");
    ASSERT_EQ(SNAPS().size(), o.SECTION5 ? 1u : 0u) << o.NAME;
    if (o.SECTION5) {
      // The extra screen opens with the answer as typed and a question mark, such as TEDDY?
      EXPECT_EQ(ROW(SNAPS()[0], 0, 9), std::string(o.GIFT) + "?") << o.NAME;
    }
    // The start room with its opening and the command line.
    IMAGE start = TESTSCREEN::SCREEN();
    EXPECT_EQ(ROW(start, 101), "You wake up with a yawn. The store is");
    EXPECT_TRUE(SHOWS(start, "Type a command. Use ? for Help.", 9));
  }
}

TEST_F(AdventureIntro, TheTitleNamesTheAuthorsAndTheLookShowsTheStartRoom) {
  FEED(SNAP() + KEYS(HK_ENTER) + TYPE("Y") + SNAP() + KEYS(HK_ENTER));
  // The keys end before a name has been given, so INTRO cannot finish and RUNS gives false.
  EXPECT_FALSE(RUNS(INTRO));
  IMAGE title = SNAPS()[0], look = SNAPS()[1];
  EXPECT_TRUE(TESTSCREEN::CENTRED(title, 168, "Written by Tomas Reyes", 15, 0));
  EXPECT_TRUE(TESTSCREEN::CENTRED(title, 177, "Graphics by Gary Lindqvist", 15, 0));
  EXPECT_TRUE(TESTSCREEN::CENTRED(title, 192, "Press ENTER to continue.", 9, 0));
  EXPECT_EQ(ROW(look, 100), "This is where you are: the bed");
  EXPECT_EQ(ROW(look, 192, 7), "Press ENTER to continue or ESC to quit.");
}

TEST_F(AdventureIntro, NoToTheQuitQuestionReturnsToTheSameWait) {
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CLS();
  // A filled screen makes the later comparison mean something: on a blank one, a background that
  // was not put back could go unnoticed.
  TESTSCREEN::PATTERN();
  // ESC brings up the quit question, X is refused there and N closes it. Back in the first wait, A
  // is ignored and ENTER ends it, so no event may be left over.
  FEED(SNAP() + KEYS(HK_ESC) + SNAP() + TYPE("X") + TYPE("N") + SNAP() + KEYS('A') +
       KEYS(HK_ENTER));
  ENTERESC();
  ASSERT_EQ(SNAPS().size(), 3u);
  EXPECT_EQ(ROW(SNAPS()[1], 0), "Are you sure you want to quit?");
  EXPECT_EQ(ROW(SNAPS()[1], 192, 7), "Type Y or N, then ENTER.");
  EXPECT_EQ(TESTSCREEN::DIFFERENCE(SNAPS()[2], SNAPS()[0]), "");
  EXPECT_EQ(FEEDHOST::EVENTSLEFT(), 0);
}

TEST_F(AdventureIntro, YesToTheQuitQuestionEndsTheProgramInTextMode) {
  FEED(TYPE("Y"));
  // ASKQUIT does not return after Y, so it runs in a child process that must end with status 0.
  EXPECT_EXIT(ASKQUIT(), ::testing::ExitedWithCode(0), "");
}

TEST_F(AdventureIntro, YesNoTakesOnlyYOrN) {
  // Q leaves the question open, and the N typed after it gives the answer.
  FEED(TYPE("Q") + TYPE("N"));
  EXPECT_FALSE(YESNO());
  FEED(TYPE("Y"));
  EXPECT_TRUE(YESNO());
}

} // namespace
