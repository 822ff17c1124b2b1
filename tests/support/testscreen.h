// clang-format off
// The tests' one toolkit for screens, in both display modes: pixels of display memory and of
// snapshots, whole screens, the busy pattern, pictures to compare with, and text read back from
// the screen.
//
//   PIXEL(x, y)                     colour number of a pixel of display memory, in the current mode
//   SETPIXEL(x, y, c)               sets one, in the current mode
//   EGAPIXEL / CGAPIXEL(x, y)       the same read in one mode, whatever the current one
//   EGAPIXEL(planes, x, y)          a pixel of four planes in a buffer; CGAPIXEL(image, x, y) of a
//                                   CGA image
//   CGAUNSEEN(offset)               whether a byte of the CGA image is in a bank's unseen end
//   SCREEN()                        display memory as colour numbers, 320 x 200, row by row
//   PIXEL(screen, x, y)             colour number of a pixel of a screen or a snapshot
//   PATTERNCOLOUR(x, y, colours)    the busy pattern's colour in a mode of 16 or 4 colours
//   PATTERN()                       the busy pattern in display memory: nothing blank, every colour
//   GLYPHROW(c, r), TESTFONT()      the test font: every glyph row a different asymmetric pattern
//   DISKFONT()                      the disk's font, 8 bytes a glyph
//   READCELLS(screen, ..., font)    text of 8 x 8 cells read back with a font ('?' for no glyph)
//   TEXTAT(screen, x, y, n, fg, bg) text of N cells read back with the disk's font
//   TEXTAT(x, y, n, fg, bg)         the same, of display memory
//   ROWIS(screen, x, y, t, fg, bg)  whether T stands at (x, y), blank cells after it to row's end
//   SHOWS(screen, t, fg)            whether T stands anywhere on the screen in FG
//   CENTERX(n, mode)                where CENTER puts a text of N characters
//   CENTRED(screen, y, t, fg, ...)  whether T is drawn centred at row Y (says what is there if not)
//   PICTURE, PATTERNPICTURE(mode)   a screen being built to compare with: bars, text, icons
//   DIFFERENCE(got, want)           the first pixel where two screens differ, "" when they agree
// clang-format on
#pragma once

#include "runtime/video.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace TESTSCREEN {

// A screen as colour numbers of its mode, 320 x 200, row by row.
using IMAGE = std::vector<uint8_t>;
enum DISPLAY { EGA, CGA };
// Any background colour, for TEXTAT and CENTRED.
constexpr int ANYBG = -1;

// Display memory is read in the mode the display is in; the text mode counts as EGA.
inline DISPLAY CURRENT() {
  return PC::VIDEOMODE() == PC::VMODE_CGA ? CGA : EGA;
}
// A pixel of four EGA planes one after the other (a picture as the programs unpack it), and of a
// CGA image laid out as display memory.
inline int EGAPIXEL(const uint8_t *planes, int x, int y) {
  int o = y * PC::EGAROWBYTES + x / 8, bit = 7 - x % 8, c = 0;
  for (int k = 0; k < 4; k++) c |= (planes[k * PC::EGAPLANEBYTES + o] >> bit & 1) << k;
  return c;
}
inline int CGAPIXEL(const uint8_t *image, int x, int y) {
  return image[PC::CGAROW(y) + x / 4] >> (6 - 2 * (x % 4)) & 3;
}
inline int EGAPIXEL(int x, int y) {
  int o = y * PC::EGAROWBYTES + x / 8, bit = 7 - x % 8, c = 0;
  for (int k = 0; k < 4; k++) c |= (PC::EGAPLANES[k][o] >> bit & 1) << k;
  return c;
}
inline int CGAPIXEL(int x, int y) {
  return CGAPIXEL(PC::CGAMEM, x, y);
}
// Whether byte OFFSET of the CGA image lies in the unseen end of a bank, after its 100 rows.
inline bool CGAUNSEEN(int offset) {
  return offset % PC::CGABANK >= PC::SCREENHEIGHT / 2 * PC::CGAROWBYTES;
}
inline int PIXEL(int x, int y) {
  return CURRENT() == EGA ? EGAPIXEL(x, y) : CGAPIXEL(x, y);
}
void SETPIXEL(int x, int y, int c);
IMAGE SCREEN();
inline int PIXEL(const IMAGE &screen, int x, int y) {
  return screen[size_t(y) * PC::SCREENWIDTH + size_t(x)];
}

inline int PATTERNCOLOUR(int x, int y, int colours) {
  return (x * 3 + y * 5 + (x / 7) * (y / 3)) % colours;
}
void PATTERN();

inline uint8_t GLYPHROW(int c, int r) {
  return c == ' ' ? 0 : uint8_t(c * 7 + r * 31 + 1);
}
const std::vector<uint8_t> &TESTFONT();
// Empty when the disk has no font yet.
const std::vector<uint8_t> &DISKFONT();

// The characters of CELLS 8 x 8 cells from (x, y) read back with FONT (128 glyphs of 8 bytes): a
// cell's glyph pixels are colour FG, the others colour BG (any colour other than FG with ANYBG). A
// cell that matches no glyph reads as '?'; the printable characters are tried first, as some
// control codes look like the blank.
std::string READCELLS(const IMAGE &screen, int x, int y, int cells, int fg, int bg,
                      const std::vector<uint8_t> &font);
std::string TEXTAT(const IMAGE &screen, int x, int y, int cells, int fg, int bg = ANYBG);
std::string TEXTAT(int x, int y, int cells, int fg, int bg = ANYBG);
// Whether TEXT stands at (X, Y) in FG on BG, followed by blank cells to the end of the row.
bool ROWIS(const IMAGE &screen, int x, int y, const std::string &text, int fg, int bg = 0);
// Whether TEXT stands somewhere on the screen in FG on any background, from any row and a cell
// column.
bool SHOWS(const IMAGE &screen, const std::string &text, int fg);

// CENTER's x for a text of N characters, taken down to the mode's character cell.
inline int CENTERX(int n, DISPLAY mode = EGA) {
  return (160 - 4 * n) & (mode == EGA ? ~7 : ~3);
}
::testing::AssertionResult CENTRED(const IMAGE &screen, int y, const std::string &text, int fg,
                                   int bg = ANYBG, DISPLAY mode = EGA);

struct PICTURE {
  DISPLAY MODE = EGA;
  IMAGE PIX = IMAGE(PC::SCREENWIDTH * PC::SCREENHEIGHT, 0);
  uint8_t &AT(int x, int y) { return PIX[size_t(y) * PC::SCREENWIDTH + size_t(x)]; }
  void BAR(int x1, int y1, int x2, int y2, int c);
  void RECTANGLE(int x1, int y1, int x2, int y2, int c);
  // Every pixel of the bar in its inverse colour.
  void XBAR(int x1, int y1, int x2, int y2);
  // Text cells of the disk's font from x taken down to the mode's cell, glyph pixels FG, the
  // others BG.
  void PRINT(int x, int y, const std::string &t, int fg, int bg);
  // An icon file's masks at (x, y): black, then white (15, or 3 in CGA mode).
  void ICON(int x, int y, const std::vector<uint8_t> &icon);
};
PICTURE PATTERNPICTURE(DISPLAY mode);

std::string DIFFERENCE(const IMAGE &got, const IMAGE &want);

} // namespace TESTSCREEN
