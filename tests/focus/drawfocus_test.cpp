// The mosaic at every focus level against the point-sampled picture, and the gauge's arrow.
#include "mktest.h"

#include <cstring>

namespace {

using namespace MKTEST;

const int BW[7] = {1, 2, 2, 4, 4, 8, 8}, BH[7] = {1, 1, 2, 2, 4, 4, 7};

bool BIT(int p, int x, int y) {
  return MK::PICSTORE[p * MK::PICSTRIDE + y * 19 + x / 8] >> (7 - x % 8) & 1;
}

// A picture with detail at every scale: a different one in every slot.
void BUSYPICTURES() {
  for (int i = 0; i < MK::PICSTORESIZE; i++) MK::PICSTORE[i] = uint8_t(i * 37 + (i >> 5) * 11 + 5);
}

// What the gauge should show for level L: white with a black arrow pointing at row 56 + 8L.
int GAUGE(int L, int x, int y) {
  int r = 56 + 8 * L;
  if (x >= 256 && x <= 267 && y >= r - 1 && y <= r + 1) return 0;
  for (int k = 0; k <= 3; k++)
    if (x >= 269 - 2 * k && x <= 270 - 2 * k && y >= r - k && y <= r + k) return 0;
  return 3;
}

class DrawFocus : public MKFIXTURE {};

TEST_F(DrawFocus, EveryLevelIsThePointSampledPictureAndItsArrow) {
  BUSYPICTURES();
  // Levels in an order the game never uses, over whatever the screen held: each stands alone.
  for (int p : {0, 7, 14})
    for (int L : {3, 2, 0, 6, 5, 1, 4}) {
      PATTERN();
      std::vector<uint8_t> before = SCREEN();
      MK::DRAWFOCUS(44, 44, L, p);
      for (int y = 0; y < 200; y++)
        for (int x = 0; x < 320; x++) {
          int expect = PIXEL(before, x, y);
          if (x >= 44 && x < 196 && y >= 44 && y < 156) {
            int px = x - 44, py = y - 44;
            expect = BIT(p, px / BW[L] * BW[L], py / BH[L] * BH[L]) ? 3 : 0;
          } else if (x >= 252 && x <= 279 && y >= 52 && y <= 108) {
            expect = GAUGE(L, x, y);
          }
          ASSERT_EQ(PIXEL(x, y), expect)
              << "picture " << p << " level " << L << " at " << x << "," << y;
        }
    }
}

TEST_F(DrawFocus, OnlyTheTopLeftPixelOfABlockCounts) {
  // Every pixel set except the top-left one of each 8 x 7 block.
  std::memset(MK::PICSTORE, 0xFF, MK::PICSTRIDE);
  for (int y = 0; y < 112; y += 7)
    for (int x = 0; x < 152; x += 8) MK::PICSTORE[y * 19 + x / 8] &= uint8_t(~(0x80 >> (x % 8)));
  MK::DRAWFOCUS(44, 44, 6, 0);
  for (int y = 44; y < 156; y++)
    for (int x = 44; x < 196; x++) ASSERT_EQ(PIXEL(x, y), 0) << x << "," << y;
  MK::DRAWFOCUS(44, 44, 5, 0);
  EXPECT_EQ(PIXEL(44, 48), 3);
}

} // namespace
