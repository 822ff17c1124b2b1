// CGAGRX's boxes and text, and the platform's display operations, on the CGA display memory.
#include "mktest.h"
#include "runtime/graph.h"

#include <cstring>

namespace {

using namespace MKTEST;

class Screen : public MKFIXTURE {};

TEST_F(Screen, FillBoxFillsExactlyItsRectangleAtEveryWidthAndAlignment) {
  // Widths across the change from single pixels to whole bytes, at every alignment.
  for (int x1 = 0; x1 < 4; x1++)
    for (int w = 1; w <= 18; w++) {
      PATTERN();
      std::vector<uint8_t> before = SCREEN();
      // The colour changes from one box to the next: x1 3 and width 18 give x 103 to 120 in colour
      // 1. As 100 is a multiple of four, x1 starts the box on each pixel of a four-pixel byte in
      // turn, and the area checked goes on past 120 to catch any spill.
      int x2 = 100 + x1 + w - 1, c = (x1 + w) % 4;
      CGAGRX::FILLBOX(100 + x1, 21, x2, 24, c);
      std::vector<uint8_t> after = SCREEN();
      for (int y = 19; y <= 26; y++)
        for (int x = 96; x <= 124; x++) {
          bool inside = x >= 100 + x1 && x <= x2 && y >= 21 && y <= 24;
          ASSERT_EQ(PIXEL(after, x, y), inside ? c : PIXEL(before, x, y))
              << "x1 " << 100 + x1 << " width " << w << " at " << x << "," << y;
        }
    }
}

TEST_F(Screen, FillBoxTakesItsCornersInEitherOrder) {
  PATTERN();
  CGAGRX::FILLBOX(252, 52, 279, 108, 3);
  std::vector<uint8_t> ordered = SCREEN();
  PATTERN();
  CGAGRX::FILLBOX(279, 108, 252, 52, 3);
  EXPECT_EQ(SCREEN(), ordered);
  PATTERN();
  CGAGRX::FILLBOX(279, 52, 252, 108, 3);
  EXPECT_EQ(SCREEN(), ordered);
}

// The x of 45 falls back to 44, and the carriage return draws nothing and takes no cell, so the
// tilde lands in the third one.
TEST_F(Screen, TextHasNoBackgroundAndStandsOnFourPixelColumns) {
  PATTERN();
  std::vector<uint8_t> before = SCREEN();
  PC::SETGCOLOR(2);
  // An odd row: the glyph's rows alternate between the two halves of display memory.
  CGAGRX::TEXTAT(45, 31, "Az\r~");
  for (int y = 31; y < 39; y++)
    for (int x = 40; x < 76; x++) {
      int cell = (x - 44) / 8, bit = (x - 44) % 8;
      const char *text = "Az~";
      // The first two tests guard the rest: left of 44 the bit number is negative, and from cell 3
      // on the text has no character to look up.
      bool set = x >= 44 && cell < 3 && (TESTSCREEN::GLYPHROW(text[cell], y - 31) & (0x80 >> bit));
      ASSERT_EQ(PIXEL(x, y), set ? 2 : PIXEL(before, x, y)) << x << "," << y;
    }
  EXPECT_EQ(PIXEL(SCREEN(), 44, 30), PIXEL(before, 44, 30));
  EXPECT_EQ(PIXEL(SCREEN(), 44, 39), PIXEL(before, 44, 39));
}

TEST_F(Screen, CenterTextCentresOnTheFortyColumnRow) {
  std::string forty(40, 'M');
  PC::SETGCOLOR(3);
  CGAGRX::CENTERTEXT(100, forty);
  EXPECT_EQ(TEXTAT(0, 100, 40, 3), forty);
  CGAGRX::CENTERTEXT(120, "GLOBORAMA");
  // Nine characters leave 31 cells, half of which is 15.5 cells or x 124: centring may fall on a
  // half cell.
  EXPECT_EQ(TEXTAT(124, 120, 9, 3), "GLOBORAMA");
}

TEST_F(Screen, NumStrIsPlainDecimal) {
  EXPECT_EQ(CGAGRX::NUMSTR(0), "0");
  EXPECT_EQ(CGAGRX::NUMSTR(15), "15");
  // The least 16-bit number, whose positive counterpart does not fit in 16 bits.
  EXPECT_EQ(CGAGRX::NUMSTR(-32768), "-32768");
}

TEST_F(Screen, TheGraphicsLibraryOpensCgaPaletteOneAndDrawsInItsColour) {
  PATTERN();
  PC::INITGRAPH();
  EXPECT_EQ(PC::VIDEOMODE(), PC::VMODE_CGA);
  EXPECT_EQ(PC::GETGCOLOR(), 3);
  EXPECT_EQ(SCREEN(), TESTSCREEN::IMAGE(PC::SCREENWIDTH * PC::SCREENHEIGHT, 0));
  PC::SETGCOLOR(1);
  EXPECT_EQ(PC::GETGCOLOR(), 1);
  // Corners given right to left and bottom to top; only the outline is drawn and the inside stays
  // black.
  PC::GRECTANGLE(20, 30, 10, 25);
  for (int y = 24; y <= 31; y++)
    for (int x = 9; x <= 21; x++) {
      bool edge =
          x >= 10 && x <= 20 && y >= 25 && y <= 30 && (x == 10 || x == 20 || y == 25 || y == 30);
      ASSERT_EQ(PIXEL(x, y), edge ? 1 : 0) << x << "," << y;
    }
  PC::SETGCOLOR(2);
  PC::GLINE(100, 100, 107, 100);
  PC::GLINE(110, 90, 113, 93);
  for (int x = 99; x <= 108; x++) EXPECT_EQ(PIXEL(x, 100), x >= 100 && x <= 107 ? 2 : 0) << x;
  for (int k = 0; k < 4; k++) EXPECT_EQ(PIXEL(110 + k, 90 + k), 2) << k;
  PC::PUTPIXEL(319, 199, 3);
  PC::PUTPIXEL(320, 199, 1); // off the screen: nothing happens
  EXPECT_EQ(PIXEL(319, 199), 3);
  EXPECT_EQ(PC::GETPIXEL(319, 199), 3);
  PC::CLOSEGRAPH();
  EXPECT_EQ(PC::VIDEOMODE(), PC::VMODE_TEXT);
}

TEST_F(Screen, ASavedRectangleComesBackUnchanged) {
  PATTERN();
  std::vector<uint8_t> whole = SCREEN();
  // Odd edges, so that the block's first and last bytes are partly outside the rectangle.
  std::vector<uint8_t> block(size_t(PC::IMAGESIZE(13, 41, 77, 60)));
  PC::GETIMAGE(77, 60, 13, 41, block.data());
  // Overwrites the saved rectangle and its surroundings, so PUTIMAGE has to restore the inside and
  // leave colour 2 right up to its edges: 13 and 77 each lie second in their four-pixel byte.
  CGAGRX::FILLBOX(0, 30, 319, 70, 2);
  PC::PUTIMAGE(13, 41, block.data());
  std::vector<uint8_t> now = SCREEN();
  for (int y = 30; y <= 70; y++)
    for (int x = 0; x < 320; x++) {
      bool inside = x >= 13 && x <= 77 && y >= 41 && y <= 60;
      ASSERT_EQ(PIXEL(now, x, y), inside ? PIXEL(whole, x, y) : 2) << x << "," << y;
    }
  // The question strip of the game.
  std::vector<uint8_t> strip(size_t(PC::IMAGESIZE(0, 168, 319, 199)));
  EXPECT_LE(strip.size(), size_t(MK::SCREENSIZE));
  // PATTERN draws the same picture each time, so the copy from the start of the test serves again
  // for the last comparison.
  PATTERN();
  PC::GETIMAGE(0, 168, 319, 199, strip.data());
  CGAGRX::FILLBOX(0, 168, 319, 199, 0);
  PC::PUTIMAGE(0, 168, strip.data());
  EXPECT_EQ(SCREEN(), whole);
}

} // namespace
