// Icons drawn over the screen at any pixel, in both modes.
#include "grxtest.h"

#include <memory>

using namespace MINIGRX;
using TESTSCREEN::PIXEL;
using TESTSCREEN::SCREEN;

namespace {

class ICONS : public GRXTEST::BOTHMODES {
protected:
  int WHITE() const { return EGA ? 15 : 3; }
  // A grey screen (EGA 7, CGA 1) so that both icon colours show.
  void GREY() {
    SETCOLOR(EGA ? 7 : 1, EGA ? 7 : 1);
    CLS();
  }
};
GRX_BOTH_MODES(ICONS);

// W = 2, H = 1: black F0h 0Fh, white 0Fh F0h.
const uint8_t STRIP[] = {2, 1, 0xF0, 0x0F, 0x0F, 0xF0};

TEST_P(ICONS, MasksLandAtAnyPixel) {
  GREY();
  int G = PIXEL(0, 0);
  PUTICON(3, 10, STRIP);
  for (int X = 0; X < 28; X++) {
    int WANT = (X >= 3 && X <= 6) || (X >= 15 && X <= 18) ? 0 : (X >= 7 && X <= 14) ? WHITE() : G;
    EXPECT_EQ(PIXEL(X, 10), WANT) << X;
    EXPECT_EQ(PIXEL(X, 9), G);
    EXPECT_EQ(PIXEL(X, 11), G);
  }
}

// A 3 x 5 icon with both masks overlapping, drawn at every offset within a byte and at odd rows.
const uint8_t FIGURE[] = {
    3, 5, // black mask
    0xC3, 0x00, 0x81, 0x7E, 0xFF, 0x00, 0x00, 0x18, 0x24, 0x81, 0x42, 0x01, 0xFF, 0x00, 0x80,
    // white mask
    0x3C, 0xFF, 0x01, 0x00, 0x81, 0x00, 0x18, 0x18, 0x18, 0x00, 0x00, 0x00, 0x80, 0x01, 0xFF};

TEST_P(ICONS, ShiftedByOnePixelGivesTheSamePictureShifted) {
  auto DRAW = [&](int X, int Y) {
    GREY();
    PUTICON(X, Y, FIGURE);
    return SCREEN();
  };
  for (int X = 40; X < 49; X++)
    for (int Y : {20, 21}) {
      std::vector<uint8_t> A = DRAW(X, Y), B = DRAW(X + 1, Y), C = DRAW(X, Y + 1);
      for (int YY = 0; YY < 199; YY++)
        for (int XX = 0; XX < 319; XX++) {
          ASSERT_EQ(A[size_t(YY * 320 + XX)], B[size_t(YY * 320 + XX + 1)]) << X << "," << Y;
          ASSERT_EQ(A[size_t(YY * 320 + XX)], C[size_t((YY + 1) * 320 + XX)]) << X << "," << Y;
        }
    }
}

TEST_P(ICONS, TopRowIsRowYAndBothMasksEndWhite) {
  GREY();
  int G = PIXEL(0, 0);
  PUTICON(101, 33, FIGURE);
  // Row 0 of the icon at row 33: black C3h 00h 81h, white 3Ch FFh 01h.
  for (int X = 0; X < 24; X++) {
    bool BLACK = (0xC30081 >> (23 - X)) & 1, WHITEBIT = (0x3CFF01 >> (23 - X)) & 1;
    EXPECT_EQ(PIXEL(101 + X, 33), WHITEBIT ? WHITE() : BLACK ? 0 : G) << X;
  }
  EXPECT_EQ(PIXEL(101, 32), G);
  // Row 4: black FFh 00h 80h, white 80h 01h FFh.
  EXPECT_EQ(PIXEL(101 + 0, 37), WHITE()) << "set in both masks";
  EXPECT_EQ(PIXEL(101 + 7, 37), 0);
  EXPECT_EQ(PIXEL(101 + 15, 37), WHITE());
  EXPECT_EQ(PIXEL(101 + 16, 37), WHITE()) << "set in both masks";
  EXPECT_EQ(PIXEL(101 + 8, 37), G);
  EXPECT_EQ(PIXEL(101, 38), G);
}

TEST_P(ICONS, DrawingTwiceEqualsOnceAndIgnoresTheColours) {
  TESTSCREEN::PATTERN();
  SETTFRCOLOR(0, 2);
  SETTFRCOLOR(15, 1);
  SETCOLOR(4, 9);
  PUTICON(77, 151, FIGURE);
  std::vector<uint8_t> ONCE = SCREEN();
  PUTICON(77, 151, FIGURE);
  EXPECT_EQ(SCREEN(), ONCE);
  EXPECT_EQ(PIXEL(77, 151), 0) << "black is 0 whatever the table";
  EXPECT_EQ(PIXEL(79, 151), WHITE());
}

TEST_P(ICONS, EmptyAndDamagedIcons) {
  TESTSCREEN::PATTERN();
  std::vector<uint8_t> BEFORE = SCREEN();
  const uint8_t ZERO[87] = {};
  PUTICON(10, 10, ZERO);
  const uint8_t NOROWS[] = {5, 0, 0xFF, 0xFF};
  PUTICON(10, 10, NOROWS);
  const uint8_t NOCOLS[] = {0, 5, 0xFF, 0xFF};
  PUTICON(10, 10, NOCOLS);
  PUTICON(10, 10, FIGURE, 1);
  EXPECT_EQ(SCREEN(), BEFORE);

  // The header claims 255 x 255 but the buffer holds 8 bytes: only the 6 mask bytes it has are
  // drawn, and the buffer is never read past (the heap copy has no slack).
  std::unique_ptr<uint8_t[]> SHORT(new uint8_t[8]{255, 255, 0xFF, 0, 0, 0, 0, 0x80});
  PUTICON(0, 0, SHORT.get(), 8);
  for (int X = 0; X < 48; X++) EXPECT_EQ(PIXEL(X, 0), X < 8 || X == 40 ? 0 : BEFORE[size_t(X)]);
  EXPECT_EQ(SCREEN()[320], BEFORE[320]);
}

TEST_P(ICONS, IconsOffTheEdgeDoNotWrap) {
  GREY();
  int G = PIXEL(0, 0);
  const uint8_t BLOCK[] = {2, 2, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
  PUTICON(312, 199, BLOCK);
  EXPECT_EQ(PIXEL(319, 199), WHITE());
  EXPECT_EQ(PIXEL(0, 0), G);
  EXPECT_EQ(PIXEL(0, 199), G);
  PUTICON(-4, -1, BLOCK);
  EXPECT_EQ(PIXEL(11, 0), WHITE());
  EXPECT_EQ(PIXEL(12, 0), G);
  EXPECT_EQ(PIXEL(316, 199), WHITE()) << "from the first draw";
  EXPECT_EQ(PIXEL(319, 198), G);
}

} // namespace
