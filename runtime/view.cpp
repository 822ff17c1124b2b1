/*
 * Fits the 4:3 picture into a window, maps window pixels back to frame pixels, and passes the
 * frame calls straight on to the FRAME functions. WINDOWTOFRAME needs the rectangle the picture
 * was placed with.
 */
#include "runtime/view.h"

#include "runtime/host.h"

namespace PC::HOST {

VIEWRECT FITVIEW(int w, int h) {
  VIEWRECT v;
  if (w < 1) w = 1;
  if (h < 1) h = 1;
  // True when the window is wider than 4:3: 1000 x 600 gives 3000 > 2400, so H is 600 and W 800.
  if (long(w) * 3 > long(h) * 4) {
    v.H = h;
    v.W = int(long(h) * 4 / 3);
  } else {
    v.W = w;
    v.H = int(long(w) * 3 / 4);
  }
  // WINDOWTOFRAME divides by both sides, so neither may be 0.
  if (v.W < 1) v.W = 1;
  if (v.H < 1) v.H = 1;
  v.X = (w - v.W) / 2;
  v.Y = (h - v.H) / 2;
  return v;
}

VIEWRECT SCALEDVIEW(int w, int h, int scale) {
  int fw = w, fh = h;
  if (scale > 0) {
    fw = fw < 320 * scale ? fw : 320 * scale;
    fh = fh < 240 * scale ? fh : 240 * scale;
  }
  VIEWRECT v = FITVIEW(fw, fh);
  // Scale 2 in 1920 x 1080 puts the 640 x 480 view at (640, 300).
  v.X += (w - fw) / 2;
  v.Y += (h - fh) / 2;
  return v;
}

static int CLAMPED(long n, int hi) {
  return n < 0 ? 0 : n > hi ? hi : int(n);
}

void WINDOWTOFRAME(const VIEWRECT &v, int wx, int wy, int &fx, int &fy) {
  long dx = wx - v.X, dy = wy - v.Y;
  // Floor division, so that a pixel left of or above the rectangle never rounds into it.
  fx = dx < 0 ? 0 : CLAMPED(dx * 320 / v.W, 319);
  fy = dy < 0 ? 0 : CLAMPED(dy * 200 / v.H, 199);
}

bool VIEWCHANGED(int *y0, int *y1) {
  return FRAMECHANGED(y0, y1);
}

bool VIEWDIFFERS() {
  return FRAMEDIFFERS();
}

void VIEWINDICES(uint8_t *out, int y0, int y1) {
  FRAMEINDICES(out, y0, y1);
}

const uint32_t *VIEWPALETTE(int *count) {
  return FRAMEPALETTE(count);
}

} // namespace PC::HOST
