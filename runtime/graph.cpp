/*
 * Draws by changing two-bit pixels in CGA display memory. Lines, rectangles and restored images
 * all go through PUTPIXEL, and saved images through GETPIXEL, so clipping happens in those two
 * alone. The drawing colour is the only state kept here.
 */
#include "runtime/graph.h"

#include "runtime/video.h"

#include <cstdlib>

namespace PC {

static int GCOLOR = 3;

static bool ONSCREEN(int x, int y) {
  return x >= 0 && x < SCREENWIDTH && y >= 0 && y < SCREENHEIGHT;
}

static int CGAOFFSET(int x, int y) {
  return CGAROW(y) + (x >> 2);
}

// The leftmost pixel sits in the top bits: x = 5 is the second pixel of its byte, shift 4.
static int CGASHIFT(int x) {
  return 6 - 2 * (x & 3);
}

void INITGRAPH() {
  SETVIDEOMODE(VMODE_CGA);
  SETCGAPALETTE(1);
  GCOLOR = 3;
}

void CLOSEGRAPH() {
  SETVIDEOMODE(VMODE_TEXT);
}

void SETGCOLOR(int c) {
  GCOLOR = c & 3;
}

int GETGCOLOR() {
  return GCOLOR;
}

void PUTPIXEL(int x, int y, int c) {
  if (!ONSCREEN(x, y)) return;
  uint8_t &b = CGAMEM[CGAOFFSET(x, y)];
  int s = CGASHIFT(x);
  // Clears the pixel's two bits before setting them, leaving its three neighbours in the byte
  // alone.
  b = uint8_t((b & ~(3 << s)) | ((c & 3) << s));
}

int GETPIXEL(int x, int y) {
  if (!ONSCREEN(x, y)) return 0;
  return (CGAMEM[CGAOFFSET(x, y)] >> CGASHIFT(x)) & 3;
}

void GLINE(int x1, int y1, int x2, int y2) {
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  // Bresenham's method for all directions; a pass that takes both steps moves diagonally. From (0,
  // 0) to (3, 1) err starts at 2 and the pixels are (0, 0), (1, 0), (2, 1), (3, 1).
  int err = dx + dy;
  for (;;) {
    PUTPIXEL(x1, y1, GCOLOR);
    if (x1 == x2 && y1 == y2) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

void GRECTANGLE(int x1, int y1, int x2, int y2) {
  GLINE(x1, y1, x2, y1);
  GLINE(x2, y1, x2, y2);
  GLINE(x2, y2, x1, y2);
  GLINE(x1, y2, x1, y1);
}

static void ORDER(int &a, int &b) {
  if (a > b) {
    int t = a;
    a = b;
    b = t;
  }
}

int IMAGESIZE(int x1, int y1, int x2, int y2) {
  ORDER(x1, x2);
  ORDER(y1, y2);
  // A 10 x 5 rectangle needs 3 bytes a row, so 4 + 5 * 3 = 19.
  return 4 + (y2 - y1 + 1) * ((x2 - x1 + 1 + 3) / 4);
}

void GETIMAGE(int x1, int y1, int x2, int y2, uint8_t *buf) {
  ORDER(x1, x2);
  ORDER(y1, y2);
  int w = x2 - x1 + 1, h = y2 - y1 + 1, rowbytes = (w + 3) / 4;
  buf[0] = uint8_t((w - 1) & 0xFF);
  buf[1] = uint8_t((w - 1) >> 8);
  buf[2] = uint8_t((h - 1) & 0xFF);
  buf[3] = uint8_t((h - 1) >> 8);
  uint8_t *p = buf + 4;
  for (int r = 0; r < h; r++, p += rowbytes)
    for (int i = 0; i < rowbytes; i++) {
      uint8_t b = 0;
      // The width check leaves the unused low bits of a row's last byte 0.
      for (int k = 0; k < 4 && 4 * i + k < w; k++)
        b = uint8_t(b | GETPIXEL(x1 + 4 * i + k, y1 + r) << (6 - 2 * k));
      p[i] = b;
    }
}

void PUTIMAGE(int x, int y, const uint8_t *buf) {
  int w = (buf[0] | buf[1] << 8) + 1, h = (buf[2] | buf[3] << 8) + 1, rowbytes = (w + 3) / 4;
  const uint8_t *p = buf + 4;
  for (int r = 0; r < h; r++, p += rowbytes)
    for (int c = 0; c < w; c++) PUTPIXEL(x + c, y + r, (p[c >> 2] >> (6 - 2 * (c & 3))) & 3);
}

} // namespace PC
