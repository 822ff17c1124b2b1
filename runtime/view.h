// Where the 320 x 200 frame stands in a window or a page, and what is shown there. The frame fills
// the largest 4:3 rectangle that fits, centred, with black bars around it; the pointer maps back
// through the same rectangle, so the pixel under the pointer is the pixel the program sees. Every
// backend presents the frame through VIEWCHANGED, VIEWINDICES and VIEWPALETTE, so that what the
// host shows over the frame (never in display memory) is drawn in one place for all of them.
#pragma once

#include <cstdint>

namespace PC::HOST {

struct VIEWRECT {
  int X = 0, Y = 0, W = 320, H = 240;
};

// The 4:3 rectangle for a window of W x H pixels.
VIEWRECT FITVIEW(int w, int h);
// The same, no larger than 320 SCALE x 240 SCALE when SCALE is above 0, centred in W x H.
VIEWRECT SCALEDVIEW(int w, int h, int scale);
// The frame pixel (0..319, 0..199) drawn at window pixel (WX, WY); outside the rectangle the
// nearest edge.
void WINDOWTOFRAME(const VIEWRECT &v, int wx, int wy, int &fx, int &fy);

// The frame as the pupil sees it, as FRAMECHANGED, FRAMEINDICES and FRAMEPALETTE give display
// memory (host.h). Today it is display memory itself.
bool VIEWCHANGED(int *y0 = nullptr, int *y1 = nullptr);
// The frame differs from what VIEWCHANGED last took (which stays as it is): there is something to
// present.
bool VIEWDIFFERS();
void VIEWINDICES(uint8_t *out, int y0 = 0, int y1 = 199);
const uint32_t *VIEWPALETTE(int *count = nullptr);

} // namespace PC::HOST
