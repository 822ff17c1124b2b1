// Where the frame stands in a window of any size, and which frame pixel the pointer is over.
#include "runtime/sdl/viewport.h"

#include <gtest/gtest.h>

namespace {

using PC::HOST::FITVIEW;
using PC::HOST::VIEWRECT;
using PC::HOST::WINDOWTOFRAME;

TEST(Viewport, TheLargest4By3RectangleCentred) {
  struct CASE {
    int W, H, X, Y, RW, RH;
  } cases[] = {
      {320, 240, 0, 0, 320, 240},    {960, 720, 0, 0, 960, 720},   {1280, 1024, 0, 32, 1280, 960},
      {1000, 450, 200, 0, 600, 450}, {400, 700, 0, 200, 400, 300}, {321, 240, 0, 0, 320, 240},
  };
  for (auto c : cases) {
    VIEWRECT v = FITVIEW(c.W, c.H);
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
