// Playing one puzzle: answers, sharpening, giving up, and the points each way scores.
#include "mktest.h"

namespace {

using namespace MKTEST;

std::vector<int> RIGHTS(int n) {
  return std::vector<int>(size_t(n), HK_RIGHT);
}

const std::vector<int> NO = {'n', HK_ENTER}, YES = {'y', HK_ENTER};

class Scoring : public MKFIXTURE {};

TEST_F(Scoring, ARightAnswerScoresThePointsLeft) {
  struct CASE {
    const char *what;
    int puzzle;
    std::vector<int> keys;
    int total, level;
  } cases[] = {
      {"at once", 0, LINE("JAPAN") + NO, 7, 6},
      {"after three sharpenings", 0, RIGHTS(3) + LINE("JAPAN") + NO, 4, 3},
      {"at the sharp picture, with no question after", 0, RIGHTS(6) + LINE("JAPANESE"), 1, 0},
      {"a wrong answer costs nothing", 0,
       LINE("NIPPON") + std::vector<int>{HK_ENTER} + LINE("JAPAN") + NO, 7, 6},
      {"another guess at the sharp picture", 0, RIGHTS(6) + LINE("NIPPON") + YES + LINE("JAPAN"), 1,
       0},
      {"sharpening after the answer changes nothing", 0,
       RIGHTS(1) + LINE("JAPAN") + YES + RIGHTS(2) + std::vector<int>{'x', HK_ESC}, 6, 3},
      {"sharpening to the end", 0, LINE("JAPAN") + YES + RIGHTS(6), 7, 0},
      {"HELP ME is an answer", 0, LINE("HELP ME") + std::vector<int>{HK_ENTER} + LINE("JAPAN") + NO,
       7, 6},
      {"HINT, then the answer", 0, LINE("HINT") + LINE("JAPAN") + NO, 7, 6},
      {"help, left with ESC, then the answer", 0,
       LINE("HELP") + std::vector<int>{HK_ESC} + LINE("JAPAN") + NO, 7, 6},
      {"QUIT turned down", 0, LINE("QUIT") + NO + LINE("JAPAN") + NO, 7, 6},
      {"ESC turned down", 0, std::vector<int>{HK_ESC} + NO + LINE("JAPAN") + NO, 7, 6},
      {"an empty answer is ignored", 0, LINE("") + LINE("JAPAN") + NO, 7, 6},
      {"giving up", 0, RIGHTS(7) + std::vector<int>{HK_ENTER}, 0, 0},
      {"no other guess", 0, RIGHTS(6) + LINE("NIPPON") + NO + std::vector<int>{HK_ENTER}, 0, 0},
      {"GREAT BRITAIN", 2, LINE("GREAT BRITAIN") + NO, 7, 6},
      {"GREAT BRITAN", 2, LINE("GREAT BRITAN") + NO, 7, 6},
      {"HOLLAND", 9, RIGHTS(2) + LINE("HOLLAND") + NO, 5, 4},
  };
  for (auto &c : cases) {
    MK::TOTAL = 0;
    FEED(c.keys);
    try {
      MK::SOLVEPUZZLE(c.puzzle);
    } catch (STARVED &) {
      ADD_FAILURE() << c.what << ": still asking";
    }
    EXPECT_EQ(MK::TOTAL, c.total) << c.what;
    EXPECT_EQ(MK::LEVEL, c.level) << c.what;
    EXPECT_EQ(KEYSLEFT(), 0) << c.what;
  }
}

TEST_F(Scoring, GuessRightLooksForTheWordsInTheAnswer) {
  struct CASE {
    int puzzle;
    const char *answer;
    bool right;
  } cases[] = {
      {0, "JAPAN", true},
      {0, "JAPANESE", true},
      {0, "NIPPON", false},
      {0, "", false},
      {2, "ENGLAND", true},
      {2, "GREAT BRITAN", true},
      {2, "GREAT BRITAIN", true},
      {2, "BRITAIN", false},
      {3, "THE UNITED STATES", true},
      {4, "SOVIET UNION", true},
      {9, "THE NETHERLANDS", true},
      {13, "NEW MEXICO", true},
      {14, "PANAMA CANAL", true},
      {6, "AUSTRIA", false},
  };
  for (auto &c : cases) EXPECT_EQ(MK::GUESSRIGHT(c.puzzle, c.answer), c.right) << c.answer;
}

TEST_F(Scoring, TheScreensOfOnePuzzle) {
  FEED(LINE("NIPPON"));
  EXPECT_THROW(MK::SOLVEPUZZLE(0), STARVED);
  EXPECT_EQ(TEXTAT(52, 0, 27, 3), "Sorry! That is not correct.");
  EXPECT_EQ(TEXTAT(32, 16, 32, 3), "Focus the picture and try again!");

  FEED(LINE("HINT"));
  EXPECT_THROW(MK::SOLVEPUZZLE(0), STARVED);
  EXPECT_EQ(TEXTAT(0, 8, 40, 3), "Hint:  This country's the home of sushi,");
  EXPECT_EQ(TEXTAT(0, 16, 33, 3), "kimonos and buildings like these.");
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
    EXPECT_EQ(TEXTAT(248, 150, 5, 0), std::string(5 - t.size(), ' ') + t);
    EXPECT_EQ(PIXEL(240, 150), 3);
    EXPECT_EQ(PIXEL(288, 157), 3);
  }
}

TEST_F(Scoring, TheTextsOfEveryPuzzleFitTheirRows) {
  for (int p = 0; p < MK::PUZZLES; p++) {
    EXPECT_LE(7 + std::string(MK::HINT1[p]).size(), 40u) << p;
    EXPECT_LE(std::string(MK::HINT2[p]).size(), 40u) << p;
    std::string fact = MK::FACT[p];
    EXPECT_LE(fact.size(), 40u) << p;
    // The fact names the country with one of the answer words.
    for (char &ch : fact) ch = PC::UPCASE(ch);
    EXPECT_TRUE(MK::GUESSRIGHT(p, fact)) << MK::FACT[p];
  }
}

} // namespace
