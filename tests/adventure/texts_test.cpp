// The text files: sections found by their number in tenths and only under a "*", the further
// sections counted, the templates filled in, and the word wrap that carries every word on.
#include "aruxtest.h"

#include "graphics/minigrx.h"

namespace {

using namespace ARUXTEST;
using namespace ARUX;

class AdventureTextReading : public ARUXFIXTURE {};

void LOAD(const std::vector<std::string> &lines) {
  WRITETEXT("TEST.TXT", lines);
  CURTEXT = "";
  LOADTEXT("TEST.TXT");
}

std::vector<std::string> SHOWN(int n) {
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CLS();
  SHOWTEXT(n, 0, 9, 15, false);
  return ROWS(TESTSCREEN::SCREEN(), 0, 9, 15);
}

using LINES = std::vector<std::string>;

TEST(AdventureTexts, NumbersAreReadInTenthsTruncated) {
  struct CASE {
    const char *TEXT;
    int TENTHS;
  } cases[] = {{.TEXT = "2", .TENTHS = 20},     {.TEXT = " 8.3", .TENTHS = 83},
               {.TEXT = "2.15", .TENTHS = 21},  {.TEXT = "2.10", .TENTHS = 21},
               {.TEXT = "500", .TENTHS = 5000}, {.TEXT = "90.6", .TENTHS = 906},
               {.TEXT = "2 ", .TENTHS = 0},     {.TEXT = "x", .TENTHS = 0},
               {.TEXT = "", .TENTHS = 0},       {.TEXT = "1.2.3", .TENTHS = 0}};
  for (auto &c : cases) EXPECT_EQ(INVAL(c.TEXT), c.TENTHS) << '"' << c.TEXT << '"';
}

TEST_F(AdventureTextReading, OnlyALineStartingWithAStarHeadsASection) {
  LOAD({"$5", "A 12", "*2", "two", "*2.1", "two point one", "*3", "*5", "five", "*12", "twelve"});
  EXPECT_EQ(SHOWN(50), LINES{"five"});
  EXPECT_EQ(SHOWN(120), LINES{"twelve"});
  EXPECT_EQ(SHOWN(20), LINES{"two"});
  EXPECT_EQ(SHOWN(21), LINES{"two point one"});
  EXPECT_EQ(SHOWN(30), LINES{});
  EXPECT_EQ(SHOWN(70), LINES{});
}

TEST_F(AdventureTextReading, AHeaderWithTwoDecimalsHeadsItsTenth) {
  LOAD({"*2", "two", "*2.10", "two point ten"});
  EXPECT_EQ(SHOWN(21), LINES{"two point ten"});
}

TEST_F(AdventureTextReading, FurtherSectionsAreCountedBeforeTheLastLine) {
  LOAD({"*2", "two", "*2.1", "more", "*20", "*3"});
  EXPECT_EQ(COUNTINT(2), 1);
  EXPECT_EQ(COUNTINT(20), 0);
  EXPECT_EQ(COUNTINT(3), -1); // on the very last line
  EXPECT_EQ(COUNTINT(4), -1);
}

TEST_F(AdventureTextReading, TemplatesAreFilledInEveryTimeTheyOccur) {
  NAME = "ANN";
  WGIFT = "PLANT";
  VER = 2;
  EXPECT_EQ(FIX("[NAME] and [NAME]").str(), "ANN and ANN");
  EXPECT_EQ(FIX("[WGIFT]/[AROMA]/[PRESENT]").str(), "PLANT/Frog Kiss/POTATO MASHER");
  EXPECT_EQ(FIX("[<] [>]").str(), "\x1B \x1A");
}

// File lines are cut to 40 characters as they are read: rows overflow when a template is filled in.
TEST_F(AdventureTextReading, LongLinesWrapAtTheLastBlankAndFlowIntoTheNext) {
  NAME = "ABCDEFGHIJKL";
  LOAD({"*1", "The robot in the sports hall sees [NAME]", "It waits.", "*2"});
  EXPECT_EQ(SHOWN(10), (LINES{"The robot in the sports hall sees", "ABCDEFGHIJKL It waits."}));
}

TEST_F(AdventureTextReading, AWordLongerThanARowIsBrokenAfterColumnForty) {
  NAME = "ABCDEFGHIJKL";
  LOAD({"*1", std::string(29, 'X') + "[NAME]"});
  EXPECT_EQ(SHOWN(10), (LINES{std::string(29, 'X') + "ABCDEFGHIJK", "L"}));
}

// Twelve-letter names fill the rows faster than they empty: every word still reaches the screen.
TEST_F(AdventureTextReading, FilledInTemplatesLoseNoWords) {
  NAME = "ABCDEFGHIJKL";
  LOAD({"*1", "[NAME] [NAME] [NAME] [NAME] [NAME]", "[NAME] [NAME] [NAME] [NAME] [NAME]", "end.",
        "*2"});
  std::string all;
  for (auto &r : SHOWN(10)) all += r + " ";
  int names = 0;
  for (size_t p = 0; (p = all.find("ABCDEFGHIJKL", p)) != std::string::npos; p++) names++;
  EXPECT_EQ(names, 10) << all;
  EXPECT_NE(all.find("end."), std::string::npos) << all;
}

TEST_F(AdventureTextReading, LinesAreCutAtFortyAndAFileAtThreeHundredTenLines) {
  LINES lines = {"*1", std::string(45, 'A')};
  for (int i = 0; i < 400; i++) lines.push_back("*" + std::to_string(i + 2));
  LOAD(lines);
  EXPECT_EQ(NUMLINES, 309);
  EXPECT_EQ(TLINES[1].length(), 40);
  // The same file asked for in other letters is not read again.
  TLINES[0] = "*7";
  LOADTEXT("test.txt");
  EXPECT_EQ(TLINES[0].str(), "*7");
}

TEST_F(AdventureTextReading, AnEmptyTextFileEndsTheProgramAsAReadError) {
  LOAD({});
  EXPECT_EQ(NUMLINES, -1);
  EXPECT_EXIT(SHOWTEXT(10, 0, 9, 15, false), ::testing::ExitedWithCode(100), "");
}

} // namespace
