// The text loader and the paged reader: what a file leaves in memory, the loader's name cache,
// headers and the pages they start, the colours and marks of a page, and files that break the
// layout rules (too many lines, too long a page, no header, nothing at all).
#include "kivtest.h"

#include <string>

namespace {

using namespace KIVTEST;

class KivFiles : public KIVFIXTURE {};

TEST_F(KivFiles, LoadTextCutsLinesToFortyTwoAndKeepsFiveHundred) {
  std::vector<std::string> lines;
  for (int i = 0; i < 620; i++) lines.push_back("line " + std::to_string(i));
  lines[0] = std::string(45, 'a') + "tail";
  WRITETEXT("long.txt", lines);
  KIV::LOADTEXT("long.txt");
  EXPECT_EQ(KIV::TLINES[0].str(), std::string(42, 'a'));
  EXPECT_EQ(KIV::TLINES[1].str(), "line 1");
  EXPECT_EQ(KIV::NUMLINES, 499);
  EXPECT_EQ(KIV::TLINES[499].str(), "line 499");

  WRITETEXT("empty.txt", {});
  KIV::LOADTEXT("empty.txt");
  EXPECT_EQ(KIV::NUMLINES, -1);
}

TEST_F(KivFiles, LoadTextSkipsTheDiskForTheFileInMemoryInAnyLetterCase) {
  WRITETEXT("cache.txt", {"first"});
  KIV::LOADTEXT("cache.txt");
  WRITETEXT("cache.txt", {"second", "more"});
  KIV::LOADTEXT("CACHE.TXT");
  EXPECT_EQ(KIV::TLINES[0].str(), "first");
  EXPECT_EQ(KIV::NUMLINES, 0);
  KIV::CURTEXT = "";
  KIV::LOADTEXT("Cache.Txt");
  EXPECT_EQ(KIV::TLINES[0].str(), "second");
}

TEST_F(KivFiles, HeaderNumbersReadWhollyOrCountAsZero) {
  struct CASE {
    const char *LINE;
    int NUMBER;
  } cases[] = {{"*12", 12},
               {"*  7", 7},
               {"*7 ", 0},
               {"*x", 0},
               {"*", 0},
               {"*-3", -3},
               {"*000000000042", 42},
               {"*0000000000042", 4},
               {"*12abc", 0},
               {"*99999", 0}};
  for (auto &c : cases) EXPECT_EQ(KIV::HEADERNUMBER(c.LINE), c.NUMBER) << c.LINE;
}

TEST_F(KivFiles, FindIndexFindsHeadersOnlyAndEndsOnAnyFile) {
  WRITETEXT("pages.txt", {"before", "2", "*1", "one", "*2", "two", "*9"});
  KIV::LOADTEXT("pages.txt");
  EXPECT_EQ(KIV::FINDINDEX(1), 2);
  EXPECT_EQ(KIV::FINDINDEX(2), 4); // the plain line "2" is no header
  EXPECT_EQ(KIV::FINDINDEX(3), 6); // not there: NUMLINES
  EXPECT_EQ(KIV::FINDINDEX(9), 6); // on the last line: NUMLINES as well
  WRITETEXT("nothing.txt", {});
  KIV::LOADTEXT("nothing.txt");
  EXPECT_EQ(KIV::FINDINDEX(1), -1);
}

// The instructions' layout: the whole screen, step 9, heading 15, text 10, the prompt first.
bool READS(const std::string &name, int start, int stop, const EVENTS &keys) {
  FEED(keys);
  return RUNS([&] { KIV::DOREAD(name, start, stop, 15, 10, 9, 0, 0, 199, true); });
}

TEST_F(KivFiles, PagesRunInOrderUpToStopAndAClosingHeaderStartsNone) {
  WRITETEXT("inst.txt", {"*1", ">One", "a", "*2", ">Two", "b", "*3", ">Three", "c", "*9"});
  ASSERT_TRUE(READS("inst.txt", 1, 3,
                    SNAP() + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ENTER)));
  ASSERT_EQ(SNAPS().size(), 3u);
  EXPECT_TRUE(CENTRED(SNAPS()[0], 0, "One", 15));
  EXPECT_TRUE(CENTRED(SNAPS()[0], 179, "Press ENTER to continue or", 0));
  EXPECT_TRUE(CENTRED(SNAPS()[1], 0, "Two", 15));
  EXPECT_TRUE(CENTRED(SNAPS()[2], 0, "Three", 15));
  EXPECT_EQ(KIV::KEY, KIV::KENTER);

  // ESC on a page ends the reading at once.
  ASSERT_TRUE(READS("inst.txt", 1, 3, KEYS(HK_ENTER) + KEYS(HK_ESC)));
  EXPECT_EQ(KIV::KEY, KIV::KESC);
  // One page asked for: one page shown, whatever follows it.
  ASSERT_TRUE(READS("inst.txt", 2, 2, SNAP() + KEYS(HK_ENTER)));
  EXPECT_TRUE(CENTRED(SNAPS()[0], 0, "Two", 15));
  EXPECT_EQ(FEEDHOST::EVENTSLEFT(), 0);
}

TEST_F(KivFiles, TheHeadingIsInTheHeadingColourAndEveryOtherLineInTheTextColour) {
  WRITETEXT("colours.txt", {"*1", "Heading", "first", "second"});
  ASSERT_TRUE(READS("colours.txt", 1, 1, SNAP() + KEYS(HK_ENTER)));
  auto s = SNAPS()[0];
  EXPECT_EQ(TEXTAT(s, 0, 0, 7, 15, 0), "Heading");
  EXPECT_EQ(TEXTAT(s, 0, 9, 5, 10, 0), "first");
  EXPECT_EQ(TEXTAT(s, 0, 18, 6, 10, 0), "second");
}

TEST_F(KivFiles, TheFirstTwoBarsHighlightTheTextBetweenThem) {
  WRITETEXT("marks.txt", {"*1", "Head", "a |word| b", "x|y|z|w", ">|mid| c"});
  ASSERT_TRUE(READS("marks.txt", 1, 1, SNAP() + KEYS(HK_ENTER)));
  auto s = SNAPS()[0];
  EXPECT_EQ(TEXTAT(s, 0, 9, 2, 10, 0), "a ");
  EXPECT_EQ(TEXTAT(s, 16, 9, 4, 15, 0), "word");
  EXPECT_EQ(TEXTAT(s, 48, 9, 2, 10, 0), " b");
  // The third bar stays in the line.
  EXPECT_EQ(TEXTAT(s, 0, 18, 1, 10, 0), "x");
  EXPECT_EQ(TEXTAT(s, 8, 18, 1, 15, 0), "y");
  EXPECT_EQ(TEXTAT(s, 16, 18, 3, 10, 0), "z|w");
  // In a centred line the highlight lands on its own text.
  int x = (160 - 4 * 5) & ~7;
  EXPECT_EQ(TEXTAT(s, x, 27, 3, 15, 0), "mid");
  EXPECT_EQ(TEXTAT(s, x + 24, 27, 2, 10, 0), " c");
}

TEST_F(KivFiles, AMissingPageShowsTheFilesFirstLinesAndAnEmptyFileAnEmptyPage) {
  WRITETEXT("nohead.txt", {"zero", "one", "two", "*5", "five"});
  ASSERT_TRUE(READS("nohead.txt", 3, 3, SNAP() + KEYS(HK_ENTER)));
  EXPECT_EQ(TEXTAT(SNAPS()[0], 0, 0, 3, 15, 0), "one");
  EXPECT_EQ(TEXTAT(SNAPS()[0], 0, 9, 3, 10, 0), "two");
  int lit = 0;
  for (int y = 18; y < 170; y++)
    for (int x = 0; x < 320; x++) lit += PIXEL(SNAPS()[0], x, y) != 0;
  EXPECT_EQ(lit, 0); // the header ends the page

  WRITETEXT("blank.txt", {});
  ASSERT_TRUE(READS("blank.txt", 1, 1, KEYS(HK_ENTER)));
  EXPECT_EQ(KIV::KEY, KIV::KENTER);
}

TEST_F(KivFiles, APageLongerThanTheScreenShowsWhatFitsAndTheNextPageStillFollows) {
  std::vector<std::string> lines = {"*1", "Head"};
  for (int i = 1; i < 60; i++) lines.push_back("row " + std::to_string(i));
  lines.push_back("*2");
  lines.push_back("Next");
  WRITETEXT("tall.txt", lines);
  ASSERT_TRUE(READS("tall.txt", 1, 2, KEYS(HK_ENTER) + SNAP() + KEYS(HK_ENTER)));
  EXPECT_EQ(TEXTAT(SNAPS()[0], 0, 0, 4, 15, 0), "Next");
}

} // namespace
