// Where the 320 x 200 frame stands in the window: the largest 4:3 rectangle that fits, centred,
// with black bars around it. The pointer maps back through the same rectangle, so the pixel under
// the pointer is the pixel the program sees.
#pragma once

namespace PC::HOST {

struct VIEWRECT {
  int X = 0, Y = 0, W = 320, H = 240;
};

// The 4:3 rectangle for a window of W x H pixels.
VIEWRECT FITVIEW(int w, int h);
// The frame pixel (0..319, 0..199) drawn at window pixel (WX, WY); outside the rectangle the
// nearest edge.
void WINDOWTOFRAME(const VIEWRECT &v, int wx, int wy, int &fx, int &fy);

} // namespace PC::HOST
