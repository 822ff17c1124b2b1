// Lines, rectangles, bars and the inverted bar, in both modes.
#include "grxtest.h"

#include <utility>

using namespace MINIGRX;
using TESTSCREEN::PIXEL;
using TESTSCREEN::SCREEN;

namespace {

using POINTS = std::vector<std::pair<int, int>>;

// The pixels not of colour 0, row by row.
POINTS INKED() {
  // The scan fixes the order of the result by Y, then X, whatever order the pixels were drawn in,
  // so an expected list must be sorted the same way.
  POINTS P;
  for (int Y = 0; Y < 200; Y++)
    for (int X = 0; X < 320; X++)
      if (PIXEL(X, Y) != 0) P.push_back({X, Y});
  return P;
}

class SHAPES : public GRXTEST::BOTHMODES {
protected:
  // The base class goes first because SETCOLOR and CLS work by the mode it sets. Colour 15 is
  // non-zero in both modes and the background is 0, so INKED finds just what a test draws.
  void SetUp() override {
    BOTHMODES::SetUp();
    SETCOLOR(15, 0);
    CLS();
  }
};
GRX_BOTH_MODES(SHAPES);

TEST_P(SHAPES, LineChoosesTheOriginalsPixels) {
  // The line from (0, 0) to (4, 2) fits E = 2 * 2 - 4 = 0 at the start, with a step in Y whenever
  // E >= 0: E runs 0, -4, 0, -4, so Y steps on the first and third move.
  struct CASE {
    int X1, Y1, X2, Y2;
    POINTS WANT; // row by row
  } CASES[] = {
      {.X1 = 5, .Y1 = 5, .X2 = 5, .Y2 = 5, .WANT = {{5, 5}}},
      {.X1 = 0, .Y1 = 0, .X2 = 4, .Y2 = 2, .WANT = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
      // The same line drawn the other way takes its ties the other way.
      {.X1 = 4, .Y1 = 2, .X2 = 0, .Y2 = 0, .WANT = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
      // Steep: E = 2 - 4 = -2 at the start.
      {.X1 = 10,
       .Y1 = 10,
       .X2 = 11,
       .Y2 = 14,
       .WANT = {{10, 10}, {10, 11}, {11, 12}, {11, 13}, {11, 14}}},
      // 45 degrees counts as steep: every step diagonal.
      {.X1 = 20, .Y1 = 23, .X2 = 17, .Y2 = 20, .WANT = {{17, 20}, {18, 21}, {19, 22}, {20, 23}}},
      {.X1 = 3, .Y1 = 7, .X2 = 0, .Y2 = 7, .WANT = {{0, 7}, {1, 7}, {2, 7}, {3, 7}}},
      {.X1 = 319, .Y1 = 199, .X2 = 319, .Y2 = 197, .WANT = {{319, 197}, {319, 198}, {319, 199}}},
  };
  for (auto &C : CASES) {
    SCOPED_TRACE(::testing::Message() << C.X1 << "," << C.Y1 << " to " << C.X2 << "," << C.Y2);
    CLS();
    LINE(C.X1, C.Y1, C.X2, C.Y2);
    EXPECT_EQ(INKED(), C.WANT);
  }
  CLS();
  LINE(0, 0, 319, 199);
  EXPECT_EQ(INKED().size(), 320u) << "one pixel for each step of the major axis";
  EXPECT_EQ(PIXEL(319, 199), GRXCONFIG.FC);
}

TEST_P(SHAPES, LineDrawsInTheCurrentColour) {
  SETCOLOR(4, 0);
  LINE(0, 0, 7, 0);
  for (int X = 0; X < 8; X++) EXPECT_EQ(PIXEL(X, 0), GRXTEST::SHOWN(4));
  EXPECT_EQ(PIXEL(8, 0), 0);
}

TEST_P(SHAPES, RectangleOutline) {
  RECTANGLE(10, 10, 10, 20);
  POINTS WANT;
  for (int Y = 10; Y <= 20; Y++) WANT.push_back({10, Y});
  EXPECT_EQ(INKED(), WANT);

  CLS();
  RECTANGLE(13, 9, 5, 6);
  // The outline is listed in INKED's order: the top edge, the left and right pixel of each row
  // between, then the bottom edge.
  WANT.clear();
  for (int X = 5; X <= 13; X++) WANT.push_back({X, 6});
  for (int Y = 7; Y <= 8; Y++) WANT.push_back({5, Y}), WANT.push_back({13, Y});
  for (int X = 5; X <= 13; X++) WANT.push_back({X, 9});
  EXPECT_EQ(INKED(), WANT);
}

TEST_P(SHAPES, BarFillsEdgesIncluded) {
  SETCOLOR(2, 0);
  BAR(319, 199, 0, 0);
  std::vector<uint8_t> S = SCREEN();
  EXPECT_EQ(std::count(S.begin(), S.end(), GRXTEST::SHOWN(2)), 64000);

  SETCOLOR(15, 0);
  CLS();
  // Columns 3 to 9 begin and end inside a byte in both modes, so the pixels beside the bar in
  // those bytes must keep their 0.
  BAR(9, 4, 3, 2);
  POINTS WANT;
  for (int Y = 2; Y <= 4; Y++)
    for (int X = 3; X <= 9; X++) WANT.push_back({X, Y});
  EXPECT_EQ(INKED(), WANT);
}

TEST_P(SHAPES, XbarInvertsAndTwiceRestores) {
  TESTSCREEN::PATTERN();
  std::vector<uint8_t> BEFORE = SCREEN();
  XBAR(100, 50, 7, 3);
  std::vector<uint8_t> S = SCREEN();
  int MAXC = EGA ? 15 : 3;
  for (int Y = 0; Y < 200; Y++)
    for (int X = 0; X < 320; X++) {
      bool INSIDE = X >= 7 && X <= 100 && Y >= 3 && Y <= 50;
      size_t I = size_t(Y * 320 + X);
      ASSERT_EQ(S[I], INSIDE ? BEFORE[I] ^ MAXC : BEFORE[I]) << X << "," << Y;
    }
  XBAR(7, 3, 100, 50);
  EXPECT_EQ(SCREEN(), BEFORE);
}

TEST_P(SHAPES, XbarOverAMenuItemSwapsItsColours) {
  // Black text on white, as menus draw it; inverted it reads white on black.
  SETCOLOR(0, 15);
  // The fixture loads no font, and PRINT needs one. Four cells of 8 pixels from x = 16 end at 47,
  // so XBAR covers the text exactly.
  std::vector<uint8_t> F = TESTSCREEN::TESTFONT();
  std::copy(F.begin(), F.end(), FONT);
  PRINT(16, 40, "Menu");
  std::vector<uint8_t> TEXT = SCREEN();
  XBAR(16, 40, 47, 47);
  int WHITE = EGA ? 15 : 3;
  for (int Y = 40; Y < 48; Y++)
    for (int X = 16; X < 48; X++) {
      int WAS = TEXT[size_t(Y * 320 + X)];
      ASSERT_TRUE(WAS == 0 || WAS == WHITE);
      ASSERT_EQ(PIXEL(X, Y), WAS == 0 ? WHITE : 0);
    }
}

TEST(XBAR, CgaSwapsCyanAndMagenta) {
  RESETCGATRANSFER();
  SETMODE(CGAMODE);
  for (int C = 0; C < 4; C++) {
    // FC is set directly to get each of the four display colours as its own number; SETCOLOR would
    // translate 2 to 1. Every bar fills one byte of four pixels.
    GRXCONFIG.FC = int16_t(C);
    BAR(4 * C, 0, 4 * C + 3, 0);
  }
  XBAR(0, 0, 15, 0);
  int WANT[4] = {3, 2, 1, 0};
  for (int C = 0; C < 4; C++) EXPECT_EQ(TESTSCREEN::CGAPIXEL(4 * C + 1, 0), WANT[C]);
}

TEST_P(SHAPES, NothingLandsOffTheScreen) {
  // Outside the screen nothing is defined but nothing may wrap onto it or leave display memory.
  LINE(-20, -5, 340, 5);
  RECTANGLE(-3, -3, 330, 210);
  BAR(315, 195, 400, 300);
  XBAR(-100, -100, -1, 500);
  EXPECT_EQ(PIXEL(0, 1), 0);
  // In EGA memory the byte after the end of row 195 is the start of row 196.
  EXPECT_EQ(PIXEL(0, 196), 0) << "the bar must not wrap to the next row";
  EXPECT_EQ(PIXEL(319, 199), GRXCONFIG.FC);
}

} // namespace
