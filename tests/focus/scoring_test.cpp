// Playing one puzzle: answers, sharpening, giving up, and the points each way scores.
#include "mktest.h"

namespace {

using namespace MKTEST;

// One press sharpens the picture by one level, so six take it from 6 to the sharp picture at 0,
// and a seventh gives up.
std::vector<int> RIGHTS(int n) {
  return std::vector<int>(size_t(n), HK_RIGHT);
}

// These answer whichever yes-or-no question is open: quitting, guessing again at the sharp
// picture, or focusing on after the solution.
const std::vector<int> NO = {'n', HK_ENTER}, YES = {'y', HK_ENTER};

class Scoring : public MKFIXTURE {};

// Each key list plays SOLVEPUZZLE from start to end. A right answer earns LEVEL + 1 as the level
// stands at that moment: 7 at level 6, 4 at level 3, 1 at level 0.
TEST_F(Scoring, ARightAnswerScoresThePointsLeft) {
  struct CASE {
    const char *what;
    int puzzle;
    // The list has to hold the keys for the screens between the answers. A wrong answer at level 6
    // waits for ENTER, at level 0 it brings a yes-or-no question; HINT goes straight back to the
    // answer line, and HELP has to be left first.
    std::vector<int> keys;
    // LEVEL when the puzzle is over, which can be below the level that scored: one sharpening,
    // JAPAN for 6 points at level 5, then two more sharpenings leave total 6 and level 3.
    int total, level;
  } cases[] = {
      {.what = "at once", .puzzle = 0, .keys = LINE("JAPAN") + NO, .total = 7, .level = 6},
      {.what = "after three sharpenings",
       .puzzle = 0,
       .keys = RIGHTS(3) + LINE("JAPAN") + NO,
       .total = 4,
       .level = 3},
      {.what = "at the sharp picture, with no question after",
       .puzzle = 0,
       .keys = RIGHTS(6) + LINE("JAPANESE"),
       .total = 1,
       .level = 0},
      {.what = "a wrong answer costs nothing",
       .puzzle = 0,
       .keys = LINE("NIPPON") + std::vector<int>{HK_ENTER} + LINE("JAPAN") + NO,
       .total = 7,
       .level = 6},
      {.what = "another guess at the sharp picture",
       .puzzle = 0,
       .keys = RIGHTS(6) + LINE("NIPPON") + YES + LINE("JAPAN"),
       .total = 1,
       .level = 0},
      {.what = "sharpening after the answer changes nothing",
       .puzzle = 0,
       .keys = RIGHTS(1) + LINE("JAPAN") + YES + RIGHTS(2) + std::vector<int>{'x', HK_ESC},
       .total = 6,
       .level = 3},
      {.what = "sharpening to the end",
       .puzzle = 0,
       .keys = LINE("JAPAN") + YES + RIGHTS(6),
       .total = 7,
       .level = 0},
      {.what = "HELP ME is an answer",
       .puzzle = 0,
       .keys = LINE("HELP ME") + std::vector<int>{HK_ENTER} + LINE("JAPAN") + NO,
       .total = 7,
       .level = 6},
      {.what = "HINT, then the answer",
       .puzzle = 0,
       .keys = LINE("HINT") + LINE("JAPAN") + NO,
       .total = 7,
       .level = 6},
      {.what = "help, left with ESC, then the answer",
       .puzzle = 0,
       .keys = LINE("HELP") + std::vector<int>{HK_ESC} + LINE("JAPAN") + NO,
       .total = 7,
       .level = 6},
      {.what = "QUIT turned down",
       .puzzle = 0,
       .keys = LINE("QUIT") + NO + LINE("JAPAN") + NO,
       .total = 7,
       .level = 6},
      {.what = "ESC turned down",
       .puzzle = 0,
       .keys = std::vector<int>{HK_ESC} + NO + LINE("JAPAN") + NO,
       .total = 7,
       .level = 6},
      {.what = "an empty answer is ignored",
       .puzzle = 0,
       .keys = LINE("") + LINE("JAPAN") + NO,
       .total = 7,
       .level = 6},
      {.what = "giving up",
       .puzzle = 0,
       .keys = RIGHTS(7) + std::vector<int>{HK_ENTER},
       .total = 0,
       .level = 0},
      {.what = "no other guess",
       .puzzle = 0,
       .keys = RIGHTS(6) + LINE("NIPPON") + NO + std::vector<int>{HK_ENTER},
       .total = 0,
       .level = 0},
      {.what = "GREAT BRITAIN",
       .puzzle = 2,
       .keys = LINE("GREAT BRITAIN") + NO,
       .total = 7,
       .level = 6},
      {.what = "GREAT BRITAN",
       .puzzle = 2,
       .keys = LINE("GREAT BRITAN") + NO,
       .total = 7,
       .level = 6},
      {.what = "HOLLAND",
       .puzzle = 9,
       .keys = RIGHTS(2) + LINE("HOLLAND") + NO,
       .total = 5,
       .level = 4},
  };
  for (auto &c : cases) {
    // Only TOTAL is reset. LEVEL stays where the last case left it, 0 after the first
    // sharp-picture case, and the following case still expects 6, so SOLVEPUZZLE must set the
    // starting level itself.
    MK::TOTAL = 0;
    FEED(c.keys);
    try {
      MK::SOLVEPUZZLE(c.puzzle);
    } catch (STARVED &) {
      ADD_FAILURE() << c.what << ": still asking";
    }
    EXPECT_EQ(MK::TOTAL, c.total) << c.what;
    EXPECT_EQ(MK::LEVEL, c.level) << c.what;
    // A puzzle that ends too soon, for example by skipping a question, leaves keys here.
    EXPECT_EQ(KEYSLEFT(), 0) << c.what;
  }
}

// The country's name may stand among other text: JAPANESE holds JAPAN and NEW MEXICO holds MEXICO.
// The misspelt GREAT BRITAN counts too, while an empty answer is wrong.
TEST_F(Scoring, GuessRightLooksForTheWordsInTheAnswer) {
  struct CASE {
    int puzzle;
    const char *answer;
    bool right;
  } cases[] = {
      {.puzzle = 0, .answer = "JAPAN", .right = true},
      {.puzzle = 0, .answer = "JAPANESE", .right = true},
      {.puzzle = 0, .answer = "NIPPON", .right = false},
      {.puzzle = 0, .answer = "", .right = false},
      {.puzzle = 2, .answer = "ENGLAND", .right = true},
      {.puzzle = 2, .answer = "GREAT BRITAN", .right = true},
      {.puzzle = 2, .answer = "GREAT BRITAIN", .right = true},
      {.puzzle = 2, .answer = "BRITAIN", .right = true},
      {.puzzle = 3, .answer = "THE UNITED STATES", .right = true},
      {.puzzle = 4, .answer = "SOVIET UNION", .right = true},
      {.puzzle = 9, .answer = "THE NETHERLANDS", .right = true},
      {.puzzle = 13, .answer = "NEW MEXICO", .right = true},
      {.puzzle = 14, .answer = "PANAMA CANAL", .right = true},
      {.puzzle = 6, .answer = "AUSTRIA", .right = false},
  };
  for (auto &c : cases) EXPECT_EQ(MK::GUESSRIGHT(c.puzzle, c.answer), c.right) << c.answer;
}

// The names a pupil calls each puzzle's country by: each is right for its own puzzle and wrong
// for all fourteen others, and the near names listed are wrong.
TEST_F(Scoring, EveryCountryIsKnownByItsUsualNames) {
  struct COUNTRY {
    std::vector<const char *> RIGHT, WRONG;
  };
  // The index is the puzzle number, so the rows follow the game's order. If PUZZLES grows, a
  // missing row is two empty lists and none of the new puzzle's own names are tested. Short names
  // need whole words: US is right but BUS is not, and the US inside RUSSIA and AUSTRALIA must not
  // match puzzle 3. UKRAINE is likewise no UK.
  const COUNTRY countries[MK::PUZZLES] = {
      {.RIGHT = {"JAPAN", "JAPANESE"}, .WRONG = {"NIPPON"}},
      {.RIGHT = {"FRANCE", "PARIS FRANCE"}, .WRONG = {"PARIS"}},
      {.RIGHT = {"ENGLAND", "GREAT BRITAIN", "GREAT BRITAN", "BRITAIN", "UNITED KINGDOM", "UK",
                 "THE UK", "UK ENGLAND"},
       .WRONG = {"UKRAINE", "SCOTLAND", "IRELAND", "LONDON", "KINGDOM"}},
      {.RIGHT = {"USA", "US", "THE US", "UNITED STATES", "THE UNITED STATES OF AMERICA", "AMERICA"},
       .WRONG = {"BUS", "STATES", "UNITED"}},
      {.RIGHT = {"USSR", "RUSSIA", "SOVIET UNION", "THE SOVIET UNION"}, .WRONG = {"MOSCOW"}},
      {.RIGHT = {"CHINA", "PEOPLE'S REPUBLIC OF CHINA"}, .WRONG = {"TAIWAN"}},
      {.RIGHT = {"AUSTRALIA"}, .WRONG = {"AUSTRIA", "SYDNEY"}},
      {.RIGHT = {"INDIA"}, .WRONG = {"AGRA", "INDONESIA"}},
      {.RIGHT = {"EGYPT"}, .WRONG = {"CAIRO"}},
      {.RIGHT = {"NETHERLANDS", "THE NETHERLANDS", "HOLLAND"}, .WRONG = {"DENMARK"}},
      {.RIGHT = {"ITALY"}, .WRONG = {"PISA"}},
      {.RIGHT = {"SPAIN"}, .WRONG = {"BARCELONA", "PORTUGAL"}},
      {.RIGHT = {"COLOMBIA"}, .WRONG = {"BOLIVIA"}},
      {.RIGHT = {"MEXICO", "NEW MEXICO"}, .WRONG = {"GUATEMALA"}},
      {.RIGHT = {"PANAMA", "PANAMA CANAL"}, .WRONG = {"CANAL", "COSTA RICA"}},
  };
  for (int p = 0; p < MK::PUZZLES; p++) {
    for (const char *name : countries[p].RIGHT)
      for (int q = 0; q < MK::PUZZLES; q++)
        EXPECT_EQ(MK::GUESSRIGHT(q, name), q == p) << name << " for puzzle " << q + 1;
    for (const char *name : countries[p].WRONG)
      EXPECT_FALSE(MK::GUESSRIGHT(p, name)) << name << " for puzzle " << p + 1;
  }
}

TEST_F(Scoring, TheScreensOfOnePuzzle) {
  // Each feed stops short of the key that would leave the screen of interest, so STARVED ends the
  // call with that screen still up.
  FEED(LINE("NIPPON"));
  EXPECT_THROW(MK::SOLVEPUZZLE(0), STARVED);
  EXPECT_EQ(TEXTAT(52, 0, 27, 3), "Sorry! That is not correct.");
  EXPECT_EQ(TEXTAT(32, 16, 32, 3), "Focus the picture and try again!");

  FEED(LINE("HINT"));
  EXPECT_THROW(MK::SOLVEPUZZLE(0), STARVED);
  EXPECT_EQ(TEXTAT(0, 8, 40, 3), "Hint:  This country's the home of sushi,");
  EXPECT_EQ(TEXTAT(0, 16, 33, 3), "kimonos and buildings like these.");
  // The last pixel of the two hint rows: the lower text ends at x 263, so colour 2 is the band
  // behind it, which runs to the screen's edge.
  EXPECT_EQ(PIXEL(319, 23), 2);

  FEED(LINE("JAPAN"));
  EXPECT_THROW(MK::SOLVEPUZZLE(0), STARVED);
  EXPECT_EQ(TEXTAT(0, 0, 40, 3), "CONGRATULATIONS!  YOU SOLVED THE PUZZLE!");
  EXPECT_EQ(TEXTAT(52, 16, 27, 3), "Pagodas are found in Japan.");
  EXPECT_EQ(TEXTAT(0, 168, 36, 3), "Do you want to continue focusing the");

  FEED(RIGHTS(7));
  EXPECT_THROW(MK::SOLVEPUZZLE(0), STARVED);
  EXPECT_EQ(TEXTAT(64, 0, 24, 3), "This picture is focused.");
  EXPECT_EQ(TEXTAT(52, 16, 27, 3), "Pagodas are found in Japan.");
}

TEST_F(Scoring, ShowTotalRightAlignsTheScore) {
  for (int total : {0, 7, 105}) {
    MK::TOTAL = total;
    MK::SHOWTOTAL();
    std::string t = std::to_string(total);
    // Five cells, x 248 to 287, hold the number: 105 is read as two blanks and three digits. The
    // white pixels checked next lie on either side of them.
    EXPECT_EQ(TEXTAT(248, 150, 5, 0), std::string(5 - t.size(), ' ') + t);
    EXPECT_EQ(PIXEL(240, 150), 3);
    EXPECT_EQ(PIXEL(288, 157), 3);
  }
}

TEST_F(Scoring, TheTextsOfEveryPuzzleFitTheirRows) {
  for (int p = 0; p < MK::PUZZLES; p++) {
    // The first hint shares its row with the 7 characters of "Hint:  ", which leaves it 33; puzzle
    // 0's uses them all.
    EXPECT_LE(7 + std::string(MK::HINT1[p]).size(), 40u) << p;
    EXPECT_LE(std::string(MK::HINT2[p]).size(), 40u) << p;
    // A copy, because the fact is turned to the capitals that GUESSRIGHT is given elsewhere while
    // the failure message keeps the original.
    std::string fact = MK::FACT[p];
    EXPECT_LE(fact.size(), 40u) << p;
    // The fact names the country with one of the answer words.
    for (char &ch : fact) ch = PC::UPCASE(ch);
    EXPECT_TRUE(MK::GUESSRIGHT(p, fact)) << MK::FACT[p];
  }
}

} // namespace
