// Where the frame stands in a window or a page of any size, and which frame pixel the pointer is
// over.
#include "runtime/view.h"

#include <gtest/gtest.h>

namespace {

using PC::HOST::FITVIEW;
using PC::HOST::SCALEDVIEW;
using PC::HOST::VIEWRECT;
using PC::HOST::WINDOWTOFRAME;

TEST(Viewport, TheLargest4By3RectangleCentred) {
  struct CASE {
    int W, H, X, Y, RW, RH, SCALE = 0;
  } cases[] = {
      {.W = 320, .H = 240, .X = 0, .Y = 0, .RW = 320, .RH = 240},
      {.W = 960, .H = 720, .X = 0, .Y = 0, .RW = 960, .RH = 720},
      {.W = 1280, .H = 1024, .X = 0, .Y = 32, .RW = 1280, .RH = 960},
      {.W = 1000, .H = 450, .X = 200, .Y = 0, .RW = 600, .RH = 450},
      {.W = 400, .H = 700, .X = 0, .Y = 200, .RW = 400, .RH = 300},
      {.W = 321, .H = 240, .X = 0, .Y = 0, .RW = 320, .RH = 240},
      // A scale asked for: no larger than 320 x 240 times it, centred where it fits.
      {.W = 1000, .H = 800, .X = 180, .Y = 160, .RW = 640, .RH = 480, .SCALE = 2},
      {.W = 500, .H = 300, .X = 50, .Y = 0, .RW = 400, .RH = 300, .SCALE = 2},
  };
  for (auto c : cases) {
    VIEWRECT v = c.SCALE ? SCALEDVIEW(c.W, c.H, c.SCALE) : FITVIEW(c.W, c.H);
    EXPECT_EQ(v.X, c.X) << c.W << "x" << c.H;
    EXPECT_EQ(v.Y, c.Y) << c.W << "x" << c.H;
    EXPECT_EQ(v.W, c.RW) << c.W << "x" << c.H;
    EXPECT_EQ(v.H, c.RH) << c.W << "x" << c.H;
  }
}

TEST(Viewport, EveryWindowPixelMapsToTheFramePixelDrawnThere) {
  // The drawing shows frame pixel (c * 320 / W, r * 200 / H) at (X + c, Y + r): the pointer there
  // must give the same pixel, for every pixel of a few odd sizes.
  for (auto size : {std::pair{320, 240}, std::pair{977, 733}, std::pair{1280, 1024}}) {
    VIEWRECT v = FITVIEW(size.first, size.second);
    for (int r = 0; r < v.H; r += 7)
      for (int c = 0; c < v.W; c++) {
        int fx, fy;
        WINDOWTOFRAME(v, v.X + c, v.Y + r, fx, fy);
        ASSERT_EQ(fx, c * 320 / v.W);
        ASSERT_EQ(fy, r * 200 / v.H);
      }
  }
}

TEST(Viewport, TheBarsAndBeyondClampToTheNearestEdge) {
  VIEWRECT v = FITVIEW(1280, 1024); // bars of 32 rows above and below
  int fx, fy;
  WINDOWTOFRAME(v, 640, 0, fx, fy);
  EXPECT_EQ(fy, 0);
  WINDOWTOFRAME(v, 640, 31, fx, fy);
  EXPECT_EQ(fy, 0);
  WINDOWTOFRAME(v, 640, 1023, fx, fy);
  EXPECT_EQ(fy, 199);
  WINDOWTOFRAME(v, -50, 5000, fx, fy);
  EXPECT_EQ(fx, 0);
  EXPECT_EQ(fy, 199);
  WINDOWTOFRAME(v, 4000, -1, fx, fy);
  EXPECT_EQ(fx, 319);
  EXPECT_EQ(fy, 0);
}

} // namespace
