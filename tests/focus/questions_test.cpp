// The questions of the game: the puzzle number, the answer line, yes or no, the quit question, the
// help pages; keys a question does not take are ignored.
#include "mktest.h"
#include "runtime/graph.h"

#include <cmath>

namespace {

using namespace MKTEST;

// Being empty, it adds nothing to MKFIXTURE, whose set-up runs once per test. A test that loops
// over cases must therefore reset between them whatever could carry over.
class Questions : public MKFIXTURE {};

TEST_F(Questions, PickPuzzleTakesDigitsBackspaceAndEnter) {
  const std::vector<int> N_ENTER = {'n', HK_ENTER};
  struct CASE {
    const char *what;
    // suggest and puzzle count from 0, but the box shows and takes numbers from 1: suggest 2
    // appears as 3, and typing 5 gives puzzle 4. So with suggest 0 the box holds 1, and a 3 typed
    // after the refused 0 makes 13, which is puzzle 12.
    int suggest;
    std::vector<int> keys;
    int puzzle;
  } cases[] = {
      {.what = "the suggestion", .suggest = 0, .keys = {HK_ENTER}, .puzzle = 0},
      {.what = "a fresh digit replaces the suggestion",
       .suggest = 0,
       .keys = LINE("5"),
       .puzzle = 4},
      {.what = "the second digit is added", .suggest = 0, .keys = LINE("12"), .puzzle = 11},
      {.what = "a third digit is refused", .suggest = 0, .keys = LINE("123"), .puzzle = 11},
      {.what = "a two-digit suggestion refuses a digit",
       .suggest = 11,
       .keys = LINE("5"),
       .puzzle = 11},
      {.what = "after a backspace the digit replaces it",
       .suggest = 11,
       .keys = std::vector<int>{HK_BACKSPACE} + LINE("5"),
       .puzzle = 4},
      {.what = "backspace on an empty box",
       .suggest = 9,
       .keys = std::vector<int>{HK_BACKSPACE, HK_BACKSPACE, HK_BACKSPACE} + LINE("7"),
       .puzzle = 6},
      {.what = "an empty box shows the suggestion again",
       .suggest = 4,
       .keys = std::vector<int>{HK_BACKSPACE, HK_ENTER, HK_ENTER},
       .puzzle = 4},
      {.what = "0 shows the suggestion again, and the next digit adds to it",
       .suggest = 0,
       .keys = LINE("0") + LINE("3"),
       .puzzle = 12},
      {.what = "16 is refused and the box starts afresh",
       .suggest = 2,
       .keys = LINE("16") + LINE("4"),
       .puzzle = 3},
      {.what = "16 is refused, then the suggestion",
       .suggest = 2,
       .keys = LINE("16") + std::vector<int>{HK_ENTER},
       .puzzle = 2},
      {.what = "other keys do nothing",
       .suggest = 0,
       .keys = {'x', ' ', HK_RIGHT, HK_F1, HK_UP, HK_ENTER},
       .puzzle = 0},
      {.what = "ESC asks to quit; no goes on",
       .suggest = 0,
       .keys = std::vector<int>{HK_ESC} + N_ENTER + LINE("8"),
       .puzzle = 7},
  };
  for (auto &c : cases) {
    // Both results start at -1, which no case expects, so a value left from the previous case
    // can't pass. A case that starves keeps got at -1 and fails under its own name, and the later
    // cases still run.
    MK::LASTPUZZLE = -1;
    FEED(c.keys);
    int got = -1;
    try {
      got = MK::PICKPUZZLE(c.suggest);
    } catch (STARVED &) {
    }
    EXPECT_EQ(got, c.puzzle) << c.what;
    EXPECT_EQ(MK::LASTPUZZLE, c.puzzle) << c.what;
    // Proves the box closed at the last ENTER and not at an earlier one that should have been
    // refused.
    EXPECT_EQ(KEYSLEFT(), 0) << c.what;
  }
}

TEST_F(Questions, PickPuzzleShowsTheBoxAndRefusesSixteen) {
  FEED(LINE("16"));
  // After the refusal the box asks again and finds no key, so the exception leaves the screen as
  // it was at that moment, ready to be read.
  EXPECT_THROW(MK::PICKPUZZLE(2), STARVED);
  EXPECT_EQ(TEXTAT(16, 171, 36, 2), "There are only 15 puzzles to choose.");
  // The suggestion again, black on white.
  EXPECT_EQ(TEXTAT(288, 192, 2, 0), "3 ");
  // Two cells from x 288 end at 303, so the white box must reach past its text, down to row 199.
  EXPECT_EQ(PIXEL(304, 199), 3);
  EXPECT_EQ(TEXTAT(0, 184, 38, 3), "Type the number of the puzzle you want");
}

PC::STR40 GUESS(const std::vector<int> &keys) {
  FEED(keys);
  return MK::READGUESS();
}

TEST_F(Questions, ReadGuessTakesLettersBlanksAndApostrophes) {
  EXPECT_EQ(GUESS(LINE("japan")), "JAPAN");
  EXPECT_EQ(GUESS(LINE("Great Britain")), "GREAT BRITAIN");
  EXPECT_EQ(GUESS(LINE("COTE D'IVOIRE")), "COTE D'IVOIRE");
  // Dots, digits and the hyphen are dropped, but the blank stays, even at the end of the answer.
  EXPECT_EQ(GUESS(LINE("U.S.A 1-2")), "USA ");
  EXPECT_EQ(GUESS(std::vector<int>{HK_F1, HK_UP, '7'} + LINE("")), "");
  EXPECT_EQ(GUESS(std::vector<int>{'F', 'R', 'X', HK_BACKSPACE} + LINE("ANCE")), "FRANCE");
  EXPECT_EQ(GUESS(std::vector<int>{HK_BACKSPACE, 'A', HK_BACKSPACE, HK_BACKSPACE, HK_ENTER}), "");
  // Letters past the 38th are ignored, and ENTER still ends the line.
  EXPECT_EQ(GUESS(LINE(std::string(45, 'W'))), std::string(38, 'W'));
  // ESC and the right arrow end the line without ENTER, and a single marker character replaces the
  // letters typed so far.
  EXPECT_EQ(GUESS({'N', 'O', HK_ESC}), std::string(1, MK::ESCGUESS));
  EXPECT_EQ(GUESS({'N', 'O', HK_RIGHT}), std::string(1, MK::ARROWGUESS));
}

TEST_F(Questions, ReadGuessShowsTheAnswerAndABlinkingCursor) {
  // Draw the answer, then watch the cursor after the third letter while no key comes.
  std::vector<std::pair<double, int>> seen;
  double start = -1;
  FEED({'A', 'B', 'C'}, [&](double ms) {
    if (KEYSLEFT() > 0) return;
    if (start < 0) start = ms;
    // Samples opposite corners of the fourth cell, the one after ABC (3 * 8 = 24), and packs both
    // colours into one number: 11 when both are colour 1, 0 when both are black.
    seen.push_back({ms - start, PIXEL(24, 26) * 10 + PIXEL(31, 33)});
  });
  EXPECT_THROW(MK::READGUESS(), STARVED);
  EXPECT_EQ(TEXTAT(0, 26, 3, 3), "ABC");
  // Must stop the test here, since seen.back() below needs an element.
  ASSERT_FALSE(seen.empty());
  // On for 100 ms, off for 100 ms; the program reads the clock in whole milliseconds, so polls
  // close to a turn are not judged.
  for (auto &[t, c] : seen) {
    double phase = std::fmod(t, 200);
    double d = std::fmod(phase, 100);
    // For example, t = 150 has phase 150 and d = 50, so the cursor must be off; t = 199 has d = 99
    // and is skipped.
    if (d < 2 || d > 98) continue;
    ASSERT_EQ(c, phase < 100 ? 11 : 0) << t;
  }
  // Makes sure the polls covered more than four full blinks of 200 ms.
  EXPECT_GT(seen.back().first, 900);
}

TEST_F(Questions, YesOrNoTakesTheLastLetterAtEnter) {
  struct CASE {
    char dflt;
    std::vector<int> keys;
    bool yes;
  } cases[] = {
      {.dflt = 'Y', .keys = {HK_ENTER}, .yes = true},
      {.dflt = 'N', .keys = {HK_ENTER}, .yes = false},
      {.dflt = 'Y', .keys = {'n', HK_ENTER}, .yes = false},
      {.dflt = 'N', .keys = {'N', 'y', 'x', HK_ESC, HK_RIGHT, HK_ENTER}, .yes = true},
  };
  for (auto &c : cases) {
    FEED(c.keys);
    EXPECT_EQ(MK::YNBOX(100, 100, c.dflt), c.yes) << c.dflt << " " << c.keys.size();
  }
  FEED({'n'});
  EXPECT_THROW(MK::YNBOX(72, 176, 'Y'), STARVED);
  // The typed n replaces the default Y and shows as a capital in the middle of a box three cells
  // wide, x 72 to 95.
  EXPECT_EQ(TEXTAT(80, 176, 1, 0), "N");
  EXPECT_EQ(PIXEL(72, 176), 3);
  EXPECT_EQ(PIXEL(95, 183), 3);
}

TEST_F(Questions, QuitCheckPutsTheStripBackOnNo) {
  // A varied background makes a strip that is not put back show up in the comparison.
  PATTERN();
  std::vector<uint8_t> before = SCREEN();
  FEED({'n', HK_ENTER});
  MK::QUITCHECK();
  EXPECT_EQ(SCREEN(), before);
  // The answer is N unless the pupil says otherwise.
  FEED({HK_ENTER});
  MK::QUITCHECK();
  EXPECT_EQ(SCREEN(), before);
}

TEST_F(Questions, QuitCheckEndsTheProgramOnYes) {
  FEED({'y', HK_ENTER});
  // The call runs in a child process, so ending the program there does not end the test run.
  EXPECT_EXIT(MK::QUITCHECK(), ::testing::ExitedWithCode(0), "");
}

TEST_F(Questions, WaitGoWaitsForEnterAndAsksToQuitOnEsc) {
  // The first ENTER belongs to the quit question, answered no; the second one ends the wait.
  FEED({'x', HK_RIGHT, HK_ESC, 'n', HK_ENTER, HK_ENTER});
  MK::WAITGO();
  EXPECT_EQ(KEYSLEFT(), 0);
  FEED({HK_ESC});
  EXPECT_THROW(MK::WAITGO(), STARVED);
  EXPECT_EQ(TEXTAT(0, 184, 30, 3), "Are you sure you want to quit?");
}

TEST_F(Questions, HelpLeavesTheScreenAsItWas) {
  // Three ways out: ESC on the first page, ESC on the second, and ENTER through all four pages
  // after an ignored key.
  for (auto keys : {std::vector<int>{HK_ESC}, std::vector<int>{HK_ENTER, HK_ESC},
                    std::vector<int>{'x', HK_ENTER, HK_ENTER, HK_ENTER, HK_ENTER}}) {
    PATTERN();
    std::vector<uint8_t> before = SCREEN();
    FEED(keys);
    MK::SHOWRULES();
    EXPECT_EQ(SCREEN(), before) << keys.size();
    EXPECT_EQ(KEYSLEFT(), 0);
  }
}

TEST_F(Questions, HelpShowsItsPagesInThePictureArea) {
  const char *first[4] = {"Press the -> key to", "You may also type", "QUIT: Type QUIT to",
                          "The highest score"};
  for (int page = 0; page < 4; page++) {
    PATTERN();
    // One ENTER per page turned; the help then starves on the wanted page and leaves it on the
    // screen.
    FEED(std::vector<int>(size_t(page), HK_ENTER));
    EXPECT_THROW(MK::SHOWRULES(), STARVED);
    EXPECT_EQ(TEXTAT(144, 0, 4, 3), "HELP");
    EXPECT_EQ(TEXTAT(4, 192, 39, 3), "Press ENTER to continue or ESC to quit.");
    EXPECT_EQ(TEXTAT(44, 44, 19, 3).substr(0, std::string(first[page]).size()), first[page]);
    // The bottom right pixel of the picture area (44 + 151, 44 + 111) must be black, so the page
    // has cleared the pattern that far.
    EXPECT_EQ(PIXEL(195, 155), 0);
    if (page == 2) {
      EXPECT_EQ(TEXTAT(44, 60, 12, 3), "\"Globorama.\"") << "the game's one name";
    }
  }
  // The screen still holds the last page from the loop.
  EXPECT_EQ(TEXTAT(44, 108, 12, 3), "There are 15");
}

} // namespace
