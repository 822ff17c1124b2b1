// The two choosers: keys and their wrap, the mouse bands, the start item, two-line items, the
// layout of the marks and the Hand, and what they leave on the screen.
#include "qbgtest.h"

#include "graphics/minigrx.h"

namespace {

using namespace QBGTEST;

// Every test starts on a screen cleared to colour 0, so that a pixel other than 0 beside the items
// can only have been drawn by the chooser under test.
class GuideChoosers : public QBGFIXTURE {
protected:
  void SetUp() override {
    QBGFIXTURE::SetUp();
    SMALLHAND();
    MINIGRX::SETCOLOR(15, 0);
    MINIGRX::CLS();
  }
};

// Each name is closed by its "/", the last one too, which makes five items, numbered 0 to 4.
const char *const DINOSAURS = "Stegosaurus/Triceratops/Tyrannosaurus Rex/Brontosaurus/Plesiosaur/";

// The result starts at -2, which no case expects, so a chooser that never returned is not mistaken
// for one left with ESC, which gives -1. The list begins at (32, 36) with a line step of 9; the
// selected item is drawn in colour 15 and the others in 10.
int VERTICAL(const EVENTS &events, const char *list = DINOSAURS) {
  FEED(events);
  int s = -2;
  EXPECT_TRUE(RUNS([&] { s = QBG::VERTICALSELECT(32, 36, 9, 15, 10, list); }));
  return s;
}

// As VERTICAL, but the items stand side by side on row 180, the selected one in colour 15 and the
// others in 7. A wider list needs a smaller x than the default.
int HORIZONTAL(const EVENTS &events, const char *list, int start, int x = 216) {
  FEED(events);
  int s = -2;
  EXPECT_TRUE(RUNS([&] { s = QBG::HORIZSELECT(x, 180, 15, 7, list, start); }));
  return s;
}

TEST_F(GuideChoosers, VerticalKeysWrapAtBothEnds) {
  struct CASE {
    const char *what;
    EVENTS keys;
    int chosen;
  } cases[] = {
      {.what = "ENTER takes the first item", .keys = KEYS(HK_ENTER), .chosen = 0},
      {.what = "Up on the first item selects the fifth",
       .keys = KEYS(HK_UP) + KEYS(HK_ENTER),
       .chosen = 4},
      {.what = "Down on the fifth selects the first",
       .keys = KEYS(HK_DOWN, 5) + KEYS(HK_ENTER),
       .chosen = 0},
      {.what = "Down three times", .keys = KEYS(HK_DOWN, 3) + KEYS(HK_ENTER), .chosen = 3},
      {.what = "other keys are ignored",
       .keys = KEYS(HK_LEFT) + KEYS(HK_RIGHT) + KEYS('x') + KEYS(HK_PGDN) + KEYS(HK_DOWN) +
               KEYS(HK_ENTER),
       .chosen = 1},
      {.what = "ESC gives -1", .keys = KEYS(HK_DOWN) + KEYS(HK_ESC), .chosen = -1},
  };
  for (auto &c : cases) {
    EXPECT_EQ(VERTICAL(c.keys), c.chosen) << c.what;
    // Nothing may be left over: an event still waiting would be read by the next case's chooser.
    EXPECT_EQ(EVENTSLEFT(), 0) << c.what;
  }
}

TEST_F(GuideChoosers, VerticalDrawsMarksAndTheHandAndTakesThemAway) {
  // The snapshot sits between the two keys, so it shows the chooser waiting with the second item
  // selected; the screen read after the return shows what is left behind.
  FEED(KEYS(HK_DOWN) + SNAP() + KEYS(HK_ESC));
  EXPECT_TRUE(RUNS([] { QBG::VERTICALSELECT(32, 36, 9, 15, 10, DINOSAURS); }));
  ASSERT_EQ(SNAPS().size(), 1u);
  const std::vector<uint8_t> &waiting = SNAPS()[0];
  // Items two line steps apart; the selected one in IC with mark 6, the others in TC with mark 7.
  EXPECT_EQ(TEXTAT(waiting, 32, 36, 13, 10, 0), "\x07 Stegosaurus");
  // The second item is at 36 + 2 * 9 = 54. The 13 cells are the mark, a space and 11 letters.
  EXPECT_EQ(TEXTAT(waiting, 32, 54, 13, 15, 0), "\x06 Triceratops");
  EXPECT_EQ(TEXTAT(waiting, 32, 90, 14, 10, 0), "\x07 Brontosaurus");
  // The Hand stands left of the selected item, one row above its text.
  int drawn = 0;
  // The text starts at x = 32, so anything lit to the left of it belongs to the Hand.
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 32; x++)
      if (PIXEL(waiting, x, y) != 0) {
        EXPECT_GE(x, 11);
        EXPECT_GE(y, 53);
        drawn++;
      }
  // Without this count the loop would also pass if no Hand were drawn at all.
  EXPECT_GT(drawn, 20);
  // On return every item is unselected and the Hand is gone.
  std::vector<uint8_t> after = SCREEN();
  const char *items[] = {"Stegosaurus", "Triceratops", "Tyrannosaurus Rex", "Brontosaurus",
                         "Plesiosaur"};
  for (int j = 0; j < 5; j++)
    EXPECT_EQ(TEXTAT(after, 32, 36 + 18 * j, 2 + int(std::string(items[j]).size()), 10, 0),
              std::string("\x07 ") + items[j]);
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 32; x++) ASSERT_EQ(PIXEL(after, x, y), 0) << x << "," << y;
}

TEST_F(GuideChoosers, VerticalItemWithAStarTakesTwoLines) {
  FEED(KEYS(HK_ESC));
  EXPECT_TRUE(RUNS([] { QBG::VERTICALSELECT(32, 36, 9, 15, 10, "ARUX*Alone in a store/MK/"); }));
  // The part after the star goes one line step down, at 36 + 9 = 45, without a mark. It pushes the
  // next item on by the same step, from 54 to 63.
  EXPECT_EQ(TEXTAT(32, 36, 6, 10, 0), "\x07 ARUX");
  EXPECT_EQ(TEXTAT(32, 45, 20, 10, 0), "  Alone in a store  ");
  EXPECT_EQ(TEXTAT(32, 63, 4, 10, 0), "\x07 MK");
}

// Five items share the 200 rows in bands of 40, whatever rows their texts are drawn on: 39 / 40
// gives 0, 40 / 40 gives 1, 125 / 40 gives 3 and 199 / 40 gives 4.
TEST_F(GuideChoosers, VerticalFollowsTheMouseInBandsOfTheScreensHeight) {
  MOUSEDRIVER(true);
  struct CASE {
    const char *what;
    EVENTS events;
    int chosen;
  } cases[] = {
      {.what = "y = 199 is the fifth item's band",
       .events = MOVE(300, 199) + CLICK(1),
       .chosen = 4},
      {.what = "y = 39 the first's", .events = MOVE(0, 39) + CLICK(1), .chosen = 0},
      {.what = "y = 40 the second's", .events = MOVE(0, 40) + CLICK(1), .chosen = 1},
      {.what = "wherever the items stand",
       .events = MOVE(0, 150) + MOVE(0, 10) + MOVE(0, 125) + CLICK(1),
       .chosen = 3},
      {.what = "the right button gives -1", .events = MOVE(0, 100) + CLICK(2), .chosen = -1},
      {.what = "both buttons give -1", .events = MOVE(0, 100) + CLICK(3), .chosen = -1},
      {.what = "the keyboard is not read",
       .events = KEYS(HK_ENTER) + MOVE(0, 0) + MOVE(0, 160) + CLICK(1),
       .chosen = 4},
  };
  for (auto &c : cases) {
    EXPECT_EQ(VERTICAL(c.events), c.chosen) << c.what;
    EXPECT_EQ(EVENTSLEFT(), 0) << c.what;
    EXPECT_EQ(PC::HOST::MOUSEBUTTONS, 0) << c.what;
  }
  // Three items: bands of 66 rows, the rest belonging to the last.
  EXPECT_EQ(VERTICAL(MOVE(0, 199) + CLICK(1), "A/B/C/"), 2);
}

TEST_F(GuideChoosers, HorizontalLaysItemsOutByTheirLength) {
  FEED(SNAP() + KEYS(HK_ENTER));
  EXPECT_TRUE(RUNS([] { QBG::HORIZSELECT(216, 180, 15, 7, "NEXT/EXIT/", 0); }));
  const std::vector<uint8_t> &waiting = SNAPS().at(0);
  EXPECT_EQ(TEXTAT(waiting, 216, 180, 5, 15, 0), "\x06NEXT");
  // The literal is split because a hex escape takes every hex digit that follows: unsplit, the E
  // of EXIT would become part of the character code. The N of NEXT is no hex digit, so that one
  // can stay whole.
  EXPECT_EQ(TEXTAT(waiting, 280, 180, 5, 7, 0), "\x07"
                                                "EXIT");
  // The Hand stands 23 pixels left of the selected item.
  int drawn = 0;
  for (int y = 170; y < 200; y++)
    for (int x = 180; x < 216; x++)
      if (PIXEL(waiting, x, y) != 0) {
        // 193 is 216 - 23, and 179 is one row above the text.
        EXPECT_GE(x, 193);
        EXPECT_GE(y, 179);
        drawn++;
      }
  EXPECT_GT(drawn, 20);
  // After ENTER even the chosen item is back to mark 7 and the unselected colour.
  EXPECT_EQ(TEXTAT(216, 180, 5, 7, 0), "\x07NEXT");
  for (int y = 170; y < 200; y++)
    for (int x = 180; x < 216; x++) ASSERT_EQ(PIXEL(x, y), 0) << x << "," << y;
}

TEST_F(GuideChoosers, HorizontalStartKeysAndWrap) {
  const char *menu = "START/MORE/EXIT/";
  struct CASE {
    const char *what;
    int start;
    EVENTS keys;
    int chosen;
  } cases[] = {
      {.what = "the start item", .start = 1, .keys = KEYS(HK_ENTER), .chosen = 1},
      {.what = "a start beyond the last item selects the last",
       .start = 7,
       .keys = KEYS(HK_ENTER),
       .chosen = 2},
      {.what = "a start below the first selects the first",
       .start = -16,
       .keys = KEYS(HK_ENTER),
       .chosen = 0},
      {.what = "Left on the first item wraps to the last",
       .start = 0,
       .keys = KEYS(HK_LEFT) + KEYS(HK_ENTER),
       .chosen = 2},
      {.what = "Right on the last wraps to the first",
       .start = 2,
       .keys = KEYS(HK_RIGHT) + KEYS(HK_ENTER),
       .chosen = 0},
      {.what = "Up and Down are ignored",
       .start = 1,
       .keys = KEYS(HK_UP) + KEYS(HK_DOWN) + KEYS(HK_ENTER),
       .chosen = 1},
      {.what = "ESC gives -1", .start = 1, .keys = KEYS(HK_ESC), .chosen = -1},
  };
  // These three items start at x = 48 instead of 216, to leave room for them on the row.
  for (auto &c : cases) EXPECT_EQ(HORIZONTAL(c.keys, menu, c.start, 48), c.chosen) << c.what;
}

// The driver counts 640 units across the 320 pixels, so a pixel is doubled before the division by
// 213: 106 gives 212, still the first band, 107 gives 214, the second, and 213 gives 426, the
// third.
TEST_F(GuideChoosers, HorizontalFollowsTheMouseInBandsOfTheDriversWidth) {
  MOUSEDRIVER(true);
  // Three items: bands of 213 driver units, that is 106.5 pixels.
  struct CASE {
    int x, chosen;
  } cases[] = {{0, 0}, {106, 0}, {107, 1}, {212, 1}, {213, 2}, {319, 2}};
  for (auto &c : cases)
    EXPECT_EQ(HORIZONTAL(MOVE(c.x, 10) + CLICK(1), "START/MORE/EXIT/", 0, 48), c.chosen) << c.x;
  EXPECT_EQ(HORIZONTAL(MOVE(10, 10) + CLICK(2), "NEXT/EXIT/", 0), -1);
}

// With one item Down wraps back onto it. "A/B/C" holds only two, so Down twice ends on 0 again; if
// C counted, the answer would be 2.
TEST_F(GuideChoosers, OddItemListsStayInTheirTable) {
  // No "/" at all: one empty item. A text after the last "/" is no item.
  EXPECT_EQ(VERTICAL(KEYS(HK_DOWN) + KEYS(HK_ENTER), ""), 0);
  EXPECT_EQ(VERTICAL(KEYS(HK_DOWN, 2) + KEYS(HK_ENTER), "A/B/C"), 0);
  // Twenty items: the sixteen that fit, Up from the first wraps to the sixteenth.
  const char *twenty = "A/B/C/D/E/F/G/H/I/J/K/L/M/N/O/P/Q/R/S/T/";
  // Index 15 is the P. Were all twenty items kept, wrapping back from the first would give 19.
  EXPECT_EQ(VERTICAL(KEYS(HK_UP) + KEYS(HK_ENTER), twenty), 15);
  EXPECT_EQ(HORIZONTAL(KEYS(HK_LEFT) + KEYS(HK_ENTER), twenty, 0, 0), 15);
}

} // namespace
