// The platform's graphics library for programs that draw on the CGA 320 x 200 four-colour screen
// themselves: it opens mode 04h with palette 1 (0 black, 1 light cyan, 2 light magenta, 3 white)
// and draws straight into display memory, PC::CGAMEM. Coordinates are pixels, x 0-319 across, y
// 0-199 down, corners in any order; what falls outside the screen is not drawn.
#pragma once

#include <cstdint>

namespace PC {

// Mode 04h, palette 1, the screen cleared to colour 0, the drawing colour 3.
void INITGRAPH();
// Back to the 80-column colour text mode.
void CLOSEGRAPH();

// The drawing colour of GLINE and GRECTANGLE (0-3; higher numbers keep their low two bits).
void SETGCOLOR(int c);
int GETGCOLOR();

void PUTPIXEL(int x, int y, int c);
// The colour of a pixel; 0 outside the screen.
int GETPIXEL(int x, int y);
// A line from (x1, y1) to (x2, y2), both ends included, in the drawing colour.
void GLINE(int x1, int y1, int x2, int y2);
// The outline of the rectangle, corners included, in the drawing colour.
void GRECTANGLE(int x1, int y1, int x2, int y2);

// Image blocks: a 16-bit little-endian word width - 1, a word height - 1, then the rows from the
// top, (width + 3) div 4 bytes a row, four pixels a byte with the leftmost in bits 7-6. The bytes
// GETIMAGE writes for the rectangle.
int IMAGESIZE(int x1, int y1, int x2, int y2);
// Save the rectangle into BUF (pixels off the screen are saved as 0).
void GETIMAGE(int x1, int y1, int x2, int y2, uint8_t *buf);
// Put a block back with its top-left at (x, y), every pixel as it was saved.
void PUTIMAGE(int x, int y, const uint8_t *buf);

} // namespace PC
