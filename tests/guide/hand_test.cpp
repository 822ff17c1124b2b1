// The Hand: its moves by the keys and their bounds, blocked keys, the mouse, and the screen it
// leaves behind.
#include "qbgtest.h"

#include "graphics/minigrx.h"
#include "suite/qbunit.h"

namespace {

using namespace QBGTEST;

class GuideHand : public QBGFIXTURE {};

// Sets of keys that end a move, one character each, in the string form that MOVEKEYBOARD takes as
// its first argument.
const char ENTERONLY[] = "\r";
const char ENTERESCAPE[] = "\r\x1b";

// Sets the Hand's corner directly, without drawing, so a test can start from a spot that steps of
// 4 would not reach, such as (2, 3).
void PLACE(int x, int y) {
  QBG::HX = int16_t(x);
  QBG::HY = int16_t(y);
}

// Each case starts from its own spot, feeds its keys and then ENTER, and checks where the corner
// ends. The limits are 0 to 292 across and 0 to 188 down. A step over a limit is cut to it, not
// refused: from (2, 3) Up and Left would give (-2, -1) and must give (0, 0).
TEST_F(GuideHand, KeysMoveByFourAndStayOnTheScreen) {
  struct CASE {
    const char *what;
    int x, y;
    EVENTS keys;
    int hx, hy;
  } cases[] = {
      {.what = "Home", .x = 100, .y = 100, .keys = KEYS(HK_HOME), .hx = 96, .hy = 96},
      {.what = "Up", .x = 100, .y = 100, .keys = KEYS(HK_UP), .hx = 100, .hy = 96},
      {.what = "Page Up", .x = 100, .y = 100, .keys = KEYS(HK_PGUP), .hx = 104, .hy = 96},
      {.what = "Left", .x = 100, .y = 100, .keys = KEYS(HK_LEFT), .hx = 96, .hy = 100},
      {.what = "Right", .x = 100, .y = 100, .keys = KEYS(HK_RIGHT), .hx = 104, .hy = 100},
      {.what = "End", .x = 100, .y = 100, .keys = KEYS(HK_END), .hx = 96, .hy = 104},
      {.what = "Down", .x = 100, .y = 100, .keys = KEYS(HK_DOWN), .hx = 100, .hy = 104},
      {.what = "Page Down", .x = 100, .y = 100, .keys = KEYS(HK_PGDN), .hx = 104, .hy = 104},
      {.what = "the keypad without Num Lock",
       .x = 100,
       .y = 100,
       .keys = KEYS(PC::HOST::HK_KP0 + 9),
       .hx = 104,
       .hy = 96},
      {.what = "100 times Right from 0 stops at 292",
       .x = 0,
       .y = 160,
       .keys = KEYS(HK_RIGHT, 100),
       .hx = 292,
       .hy = 160},
      {.what = "Down stops at 188",
       .x = 0,
       .y = 160,
       .keys = KEYS(HK_DOWN, 10),
       .hx = 0,
       .hy = 188},
      {.what = "Home at the corner stays there",
       .x = 0,
       .y = 0,
       .keys = KEYS(HK_HOME),
       .hx = 0,
       .hy = 0},
      {.what = "Up and Left stop at 0",
       .x = 2,
       .y = 3,
       .keys = KEYS(HK_UP) + KEYS(HK_LEFT),
       .hx = 0,
       .hy = 0},
      {.what = "Page Up at the top right corner stays there",
       .x = 292,
       .y = 0,
       .keys = KEYS(HK_PGUP),
       .hx = 292,
       .hy = 0},
      {.what = "End at the bottom left corner stays there",
       .x = 0,
       .y = 188,
       .keys = KEYS(HK_END),
       .hx = 0,
       .hy = 188},
      {.what = "Page Down at the bottom right corner stays there",
       .x = 292,
       .y = 188,
       .keys = KEYS(HK_PGDN),
       .hx = 292,
       .hy = 188},
      {.what = "other keys leave it where it is",
       .x = 100,
       .y = 100,
       .keys = KEYS('x') + KEYS(HK_F1) + KEYS(HK_ESC),
       .hx = 100,
       .hy = 100},
  };
  for (auto &c : cases) {
    PLACE(c.x, c.y);
    // ENTER comes last because it is the one key that ends this move; ESC in the last case must be
    // read and passed over like any other key.
    FEED(c.keys + KEYS(HK_ENTER));
    EXPECT_TRUE(RUNS([] { QBG::MOVEKEYBOARD(ENTERONLY, ""); })) << c.what;
    EXPECT_EQ(QBG::HX, c.hx) << c.what;
    EXPECT_EQ(QBG::HY, c.hy) << c.what;
    EXPECT_EQ(QBG::KEY, QBG::KENTER) << c.what;
  }
}

TEST_F(GuideHand, EndsOnlyOnItsKeysAndComparesThemExactly) {
  PLACE(100, 100);
  // Neither the small y nor ESC may end the move. Stopping at either would leave events unread and
  // a different KEY.
  FEED(KEYS('y') + KEYS(HK_ESC) + KEYS('Y'));
  EXPECT_TRUE(RUNS([] { QBG::MOVEKEYBOARD("Y", ""); }));
  EXPECT_EQ(QBG::KEY, 'Y');
  EXPECT_EQ(EVENTSLEFT(), 0);
}

// The second argument lists keys to ignore, ended by a zero, and it wins over the list of ending
// keys. The pattern on the screen makes a stray redraw show up when the two snaps are compared.
TEST_F(GuideHand, BlockedKeysNeitherMoveNorEndNorRedraw) {
  PLACE(100, 100);
  MINIGRX::CLS();
  PATTERN();
  // ENTER is blocked although it would end the move; ESC ends it.
  const char block[] = {QBG::KUP, QBG::KENTER, 0};
  // The second snap comes after both blocked keys. Had ENTER ended the move, that snap would not
  // be taken and KEY would not be ESC.
  FEED(SNAP() + KEYS(HK_UP) + KEYS(HK_ENTER) + SNAP() + KEYS(HK_ESC));
  EXPECT_TRUE(RUNS([&] { QBG::MOVEKEYBOARD(ENTERESCAPE, block); }));
  EXPECT_EQ(QBG::KEY, QBG::KESC);
  EXPECT_EQ(QBG::HX, 100);
  EXPECT_EQ(QBG::HY, 100);
  ASSERT_EQ(SNAPS().size(), 2u);
  EXPECT_EQ(SNAPS()[0], SNAPS()[1]);
}

// Uses the small icon because its pixels are known exactly, so the test can tell the Hand's own
// pixels from the pattern round it, both at the start and after it has moved.
TEST_F(GuideHand, IsDrawnOverItsSaveRectangleAndTakenAwayOnReturn) {
  SMALLHAND();
  PATTERN();
  std::vector<uint8_t> before = SCREEN();
  // Column 101 is no multiple of 8, so the icon straddles byte borders. Three steps Right and two
  // Down then add 12 and 8, which gives (113, 58) for the second snap.
  PLACE(101, 50);
  FEED(SNAP() + KEYS(HK_RIGHT, 3) + KEYS(HK_DOWN, 2) + SNAP() + KEYS(HK_ENTER));
  EXPECT_TRUE(RUNS([] { QBG::MOVEKEYBOARD(ENTERONLY, ""); }));
  EXPECT_EQ(SCREEN(), before);
  ASSERT_EQ(SNAPS().size(), 2u);
  // While it waits the Hand covers its icon's pixels and nothing else.
  const int at[2][2] = {{101, 50}, {113, 58}};
  for (int s = 0; s < 2; s++)
    for (int y = 0; y < 200; y++)
      for (int x = 0; x < 320; x++) {
        int ix = x - at[s][0], iy = y - at[s][1];
        bool inicon = ix >= 0 && ix < 16 && iy >= 0 && iy < 14;
        // Outside the icon the old pattern must show. Inside, the two columns at either side are
        // black and the 12 between white: in the second snap x = 113 gives ix = 0 and colour 0, x
        // = 115 gives ix = 2 and colour 15.
        int want = !inicon ? PIXEL(before, x, y) : (ix < 2 || ix >= 14) ? 0 : 15;
        ASSERT_EQ(PIXEL(SNAPS()[s], x, y), want) << "snap " << s << " at " << x << "," << y;
      }
}

// Captures the Hand at the same spot once by keys and once by mouse, then compares each row of the
// first with the row below it in the second.
TEST_F(GuideHand, MouseDrawsItOnePixelLowerThanTheKeys) {
  MINIGRX::CLS();
  PLACE(120, 80);
  FEED(SNAP() + KEYS(HK_ENTER));
  EXPECT_TRUE(RUNS([] { QBG::MOVEKEYBOARD(ENTERONLY, ""); }));
  ASSERT_EQ(SNAPS().size(), 1u);
  // A copy is kept because SNAPS holds only the new snap after the second feed.
  std::vector<uint8_t> bykeys = SNAPS()[0];
  MOUSEDRIVER(true);
  // The driver counts two units to a pixel across but one down, so 240 and 80 stand for the corner
  // (120, 80).
  PC::HOST::MOUSEXPOS = 240;
  PC::HOST::MOUSEYPOS = 80;
  FEED(SNAP() + CLICK(1));
  EXPECT_TRUE(RUNS([] { QBG::MOVEMOUSE(); }));
  ASSERT_EQ(SNAPS().size(), 1u);
  const std::vector<uint8_t> &bymouse = SNAPS()[0];
  int drawn = 0;
  // Stops at row 198, since row y + 1 is read as well and the last row is 199.
  for (int y = 0; y < 199; y++)
    for (int x = 0; x < 320; x++) {
      ASSERT_EQ(PIXEL(bymouse, x, y + 1), PIXEL(bykeys, x, y)) << x << "," << y;
      // Two blank screens would match too, so the count of coloured pixels proves that a Hand was
      // really drawn.
      drawn += PIXEL(bykeys, x, y) != 0;
    }
  EXPECT_GT(drawn, 20);
  EXPECT_EQ(PIXEL(bymouse, 121, 80), 0);
}

// MOVE takes screen pixels, so positions inside the limits come back unchanged, while (319, 199)
// is cut to the same (292, 188) that bounds the keys.
TEST_F(GuideHand, MousePositionIsHalfTheDriversAcrossAndKeptOnTheScreen) {
  MOUSEDRIVER(true);
  struct CASE {
    int x, y, hx, hy;
  } cases[] = {{.x = 0, .y = 0, .hx = 0, .hy = 0},
               {.x = 150, .y = 90, .hx = 150, .hy = 90},
               {.x = 292, .y = 188, .hx = 292, .hy = 188},
               {.x = 319, .y = 199, .hx = 292, .hy = 188}};
  for (auto &c : cases) {
    FEED(MOVE(c.x, c.y));
    EXPECT_TRUE(RUNS([] {
      // Only the position left after the last of the hundred reads is checked.
      for (int i = 0; i < 100; i++) QBG::READPOSITION();
    }));
    EXPECT_EQ(QBG::HX, c.hx) << c.x;
    EXPECT_EQ(QBG::HY, c.hy) << c.y;
  }
}

// Buttons are bits: 1 is left, 2 right, 3 both. Pressed together, the right one decides and gives
// ESC. Pressed one after the other, the first decides, so a right button added while the left is
// held still gives ENTER. The position, though, is the one at the release: pressed at (40, 30) and
// let go at (200, 150), the Hand ends at (200, 150).
TEST_F(GuideHand, MouseButtonsEndTheMoveAndTheRightOneWins) {
  MOUSEDRIVER(true);
  struct CASE {
    const char *what;
    EVENTS events;
    char key;
    int hx, hy;
  } cases[] = {
      {.what = "left", .events = MOVE(40, 30) + CLICK(1), .key = QBG::KENTER, .hx = 40, .hy = 30},
      {.what = "right", .events = MOVE(40, 30) + CLICK(2), .key = QBG::KESC, .hx = 40, .hy = 30},
      {.what = "both", .events = MOVE(40, 30) + CLICK(3), .key = QBG::KESC, .hx = 40, .hy = 30},
      {.what = "left, then right while it is held",
       .events = MOVE(40, 30) + PRESS(1) + PRESS(2) + RELEASE(3),
       .key = QBG::KENTER,
       .hx = 40,
       .hy = 30},
      {.what = "the position after the release counts",
       .events = MOVE(40, 30) + PRESS(1) + MOVE(200, 150) + RELEASE(1),
       .key = QBG::KENTER,
       .hx = 200,
       .hy = 150},
  };
  for (auto &c : cases) {
    // Starts away from each expected position, so a corner that never moved cannot pass.
    PLACE(0, 160);
    FEED(c.events);
    EXPECT_TRUE(RUNS([] { QBG::MOVEMOUSE(); })) << c.what;
    EXPECT_EQ(QBG::KEY, c.key) << c.what;
    EXPECT_EQ(QBG::HX, c.hx) << c.what;
    EXPECT_EQ(QBG::HY, c.hy) << c.what;
    // Nothing may be left over: the release belongs to this move and must not reach the next one.
    EXPECT_EQ(EVENTSLEFT(), 0) << c.what;
  }
}

TEST_F(GuideHand, MouseLeavesTheScreenAsItWas) {
  SMALLHAND();
  MOUSEDRIVER(true);
  PATTERN();
  std::vector<uint8_t> before = SCREEN();
  // The step from 10 to 11 makes the old and new Hand overlap, and (300, 190) lies past the
  // limits. What was under the Hand must come back in both cases.
  FEED(MOVE(10, 10) + MOVE(11, 10) + MOVE(300, 190) + MOVE(150, 100) + CLICK(1));
  EXPECT_TRUE(RUNS([] { QBG::MOVEMOUSE(); }));
  EXPECT_EQ(SCREEN(), before);
}

// Edges belong to their zone: the corners tested must hit, and one pixel further out must miss.
// The gaps between zones make that miss certain, as x = 190 lies between 189 and 194.
TEST_F(GuideHand, HitTestTakesTheCornerWithinEveryZonesEdges) {
  // Programs, letters, credits, computer stuff, Hand tutorial, leave: left, top, right, bottom.
  const int zones[6][4] = {{28, 22, 189, 69}, {194, 22, 292, 50}, {194, 55, 292, 69},
                           {0, 73, 189, 85},  {28, 90, 158, 105}, {226, 90, 292, 105}};
  for (int z = 0; z < 6; z++) {
    const int x1 = zones[z][0], y1 = zones[z][1], x2 = zones[z][2], y2 = zones[z][3];
    const struct {
      int x, y, zone;
    } cases[] = {{.x = x1, .y = y1, .zone = z},      {.x = x2, .y = y1, .zone = z},
                 {.x = x1, .y = y2, .zone = z},      {.x = x2, .y = y2, .zone = z},
                 {.x = x1 - 1, .y = y1, .zone = -1}, {.x = x1, .y = y1 - 1, .zone = -1},
                 {.x = x2 + 1, .y = y2, .zone = -1}, {.x = x2, .y = y2 + 1, .zone = -1}};
    for (auto &c : cases) {
      // The fourth zone begins at x = 0, so its left neighbour would be off the screen.
      if (c.x < 0) continue;
      PLACE(c.x, c.y);
      EXPECT_EQ(QBG::HITTEST(), c.zone) << "zone " << z << " at " << c.x << "," << c.y;
    }
  }
  // The Hand's starting place lies below all six zones, the lowest of which ends at row 105.
  PLACE(0, 160);
  EXPECT_EQ(QBG::HITTEST(), -1);
}

// DOMOVE steers by mouse or by keys as MOUSEDRIVER has set it. With the mouse, the ENTER key fed
// first must not end the move; the right click does, as ESC.
TEST_F(GuideHand, DoMoveEndsOnEnterOrEscapeOnly) {
  struct CASE {
    bool mouse;
    EVENTS events;
    char key;
  } cases[] = {
      {.mouse = false, .events = KEYS('?') + KEYS(HK_RIGHT) + KEYS(HK_ESC), .key = QBG::KESC},
      {.mouse = false, .events = KEYS(HK_DOWN) + KEYS(HK_ENTER), .key = QBG::KENTER},
      {.mouse = true, .events = KEYS(HK_ENTER) + MOVE(5, 5) + CLICK(2), .key = QBG::KESC},
  };
  for (auto &c : cases) {
    MOUSEDRIVER(c.mouse);
    FEED(c.events);
    EXPECT_TRUE(RUNS([] { QBG::DOMOVE(""); }));
    EXPECT_EQ(QBG::KEY, c.key);
  }
}

} // namespace
