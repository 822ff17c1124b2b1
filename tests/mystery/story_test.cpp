// The story reader: its pages and prompts, the keys that leave it, extended keys that are no
// letters, and stories whose last page is not marked.
#include "vstest.h"

namespace {

using namespace VSTEST;
using namespace ZPLIRKO;

class VsStory : public VSFIXTURE {};

const char MORE1[] = "Press ENTER to continue, P for Picture,";
const char MORE2[] = "Q for Questions, ESC to quit.";
const char LAST1[] = "Type P for Picture, Q for Questions.";
const char LAST2[] = "Press ESC to quit.";

bool PROMPTS(const SCREENSHOT &s, bool last) {
  return ROWIS(s, 0, 182, last ? LAST1 : MORE1, 15) && ROWIS(s, 0, 192, last ? LAST2 : MORE2, 15);
}

TEST_F(VsStory, PagesFollowOneAnotherInTheStoryColourAndTheirLineDistance) {
  FEED(SNAP() + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ENTER) + SNAP() +
       KEYS('p'));
  EXPECT_TRUE(RUNS(DOSTORY));
  EXPECT_EQ(NEXT, PICTURE);
  ASSERT_EQ(SNAPS().size(), 4u);
  const SCREENSHOT &p1 = SNAPS()[0], &p2 = SNAPS()[1], &p3 = SNAPS()[2], &again = SNAPS()[3];
  EXPECT_TRUE(ROWIS(p1, 0, 0, "Page one, line one.", 11));
  EXPECT_TRUE(ROWIS(p1, 0, 9, "Page one, line two.", 11));
  EXPECT_TRUE(ROWIS(p1, 0, 18, "", 11));
  EXPECT_TRUE(PROMPTS(p1, false));
  // The separator: dark grey with a light grey middle row.
  EXPECT_EQ(PIXEL(p1, 100, 174), 8);
  EXPECT_EQ(PIXEL(p1, 100, 175), 7);
  EXPECT_EQ(PIXEL(p1, 100, 176), 8);
  EXPECT_TRUE(ROWIS(p2, 0, 0, "Page two, line one.", 11));
  EXPECT_TRUE(ROWIS(p2, 0, 9, "", 11));
  EXPECT_TRUE(PROMPTS(p2, false));
  EXPECT_TRUE(ROWIS(p3, 0, 0, "Page three, the last.", 11));
  EXPECT_TRUE(PROMPTS(p3, true));
  // ENTER on the last page does nothing.
  EXPECT_EQ(again, p3);
}

TEST_F(VsStory, KeysLeaveForTheOtherParts) {
  struct CASE {
    int key;
    int16_t next;
  } cases[] = {{'P', PICTURE}, {'q', QUEST}, {'Q', QUEST}, {HK_ESC, INTRO}};
  for (auto &c : cases) {
    NEXT = STORY;
    FEED(KEYS(c.key));
    EXPECT_TRUE(RUNS(DOSTORY)) << c.key;
    EXPECT_EQ(NEXT, c.next) << c.key;
  }
}

// Down, Page Down and Delete send the scan codes of P, Q and S; F10 that of D. None is a letter.
TEST_F(VsStory, ExtendedKeysAreNoLetters) {
  FEED(SNAP() + KEYS(HK_DOWN) + KEYS(HK_PGDN) + KEYS(HK_DEL) + KEYS(HK_F1 + 9) + SNAP() +
       KEYS(HK_ESC));
  EXPECT_TRUE(RUNS(DOSTORY));
  EXPECT_EQ(NEXT, INTRO);
  ASSERT_EQ(SNAPS().size(), 2u);
  EXPECT_EQ(SNAPS()[0], SNAPS()[1]);
  EXPECT_EQ(EVENTSLEFT(), 0);
}

TEST_F(VsStory, EveryVisitStartsAtTheFirstPage) {
  FEED(KEYS(HK_ENTER) + KEYS('Q'));
  EXPECT_TRUE(RUNS(DOSTORY));
  NEXT = STORY;
  FEED(SNAP() + KEYS(HK_ESC));
  EXPECT_TRUE(RUNS(DOSTORY));
  EXPECT_TRUE(ROWIS(SNAPS().at(0), 0, 0, "Page one, line one.", 11));
}

TEST_F(VsStory, AFirstPageMarkedLastShowsTheLastPrompts) {
  WRITETEXT("VSStory.TXT", {"COL:14", "SKP:8", "*1", "Only page.", "Second line."});
  FEED(SNAP() + KEYS(HK_ENTER) + KEYS(HK_ESC));
  EXPECT_TRUE(RUNS(DOSTORY));
  EXPECT_TRUE(PROMPTS(SNAPS().at(0), true));
  EXPECT_TRUE(ROWIS(SNAPS()[0], 0, 0, "Only page.", 14));
  EXPECT_TRUE(ROWIS(SNAPS()[0], 0, 8, "Second line.", 14));
  EXPECT_EQ(NEXT, INTRO);
}

// A story whose last page says another follows stops there, and one without pages shows the last
// prompts over an empty page.
TEST_F(VsStory, APageThatEndsTheFileIsTheLast) {
  struct CASE {
    std::vector<std::string> lines;
    const char *last;
  } cases[] = {
      {{"COL:11", "SKP:9", "*0", "First.", "*0", "Unmarked end."}, "Unmarked end."},
      {{"COL:11", "SKP:9", "*0", "Alone and unmarked."}, "Alone and unmarked."},
      {{"COL:11", "SKP:9"}, ""},
  };
  for (auto &c : cases) {
    WRITETEXT("VSStory.TXT", c.lines);
    CURTEXT = "";
    NEXT = STORY;
    FEED(KEYS(HK_ENTER, 4) + SNAP() + KEYS('P'));
    EXPECT_TRUE(RUNS(DOSTORY)) << c.last;
    EXPECT_EQ(NEXT, PICTURE);
    ASSERT_EQ(SNAPS().size(), 1u);
    EXPECT_TRUE(ROWIS(SNAPS()[0], 0, 0, c.last, 11)) << c.last;
    EXPECT_TRUE(PROMPTS(SNAPS()[0], true)) << c.last;
  }
}

// Shift+F6 sends the scan code of Y: no extended key may answer a Y/N question or stand for a
// letter. The plain read takes both halves of each and gives 255.
TEST_F(VsStory, APlainReadTakesBothHalvesOfEveryExtendedKey) {
  std::vector<int> extended = {HK_UP,  HK_DOWN, HK_LEFT, HK_RIGHT, HK_HOME,
                               HK_END, HK_PGUP, HK_PGDN, HK_INS,   HK_DEL};
  for (int f = 0; f < 10; f++) extended.push_back(HK_F1 + f);
  for (int k : extended) {
    FEED(KEYS(k) + KEYS('y'));
    char first = 0, second = 0;
    EXPECT_TRUE(RUNS([&] {
      first = READPLAIN();
      second = READPLAIN();
    }));
    EXPECT_EQ(first, KEXTENDED) << k;
    EXPECT_EQ(second, 'Y') << k;
  }
  FEED(KEYS(HK_F1 + 5) + KEYS(HK_DEL) + KEYS('n'));
  EXPECT_TRUE(RUNS([] { EXPECT_FALSE(ASKYN()); }));
  EXPECT_EQ(EVENTSLEFT(), 0);
}

} // namespace
