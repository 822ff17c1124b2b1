// clang-format off
// The display adapter. The programs read and write display memory as the PC's would; the host makes
// pixels of it only when a frame is presented.
//  - text mode 3: 80 x 25 cells of (character, attribute), 4000 bytes;
//  - EGA mode 0Dh: four planes of 8000 bytes; pixel (x, y) is bit 7 - x mod 8 of byte 40y + x div 8
//  - CGA mode 04h: the 16384-byte image, row y at (y mod 2) * 8192 + (y div 2) * 80; 2 bits a pixel
// clang-format on
#pragma once

#include <cstdint>

namespace PC {

enum : int { VMODE_TEXT = 0x03, VMODE_CGA = 0x04, VMODE_EGA = 0x0D };

// The geometry of the two graphics modes.
constexpr int SCREENWIDTH = 320;
constexpr int SCREENHEIGHT = 200;
constexpr int MAXX = SCREENWIDTH - 1; // the last column and row
constexpr int MAXY = SCREENHEIGHT - 1;
constexpr int EGAROWBYTES = 40; // bytes of one row in each plane, 8 pixels a byte
constexpr int EGAPLANEBYTES = 8000;
constexpr int CGAROWBYTES = 80; // 4 pixels a byte
constexpr int CGABANK = 8192;   // the odd rows start here
constexpr int CGAMEMBYTES = 16384;
// The offset of row Y in the CGA image: even rows in the first bank, odd rows in the second.
constexpr int CGAROW(int Y) {
  return (Y % 2) * CGABANK + (Y / 2) * CGAROWBYTES;
}
// From the offset of row Y to that of row Y + 1 in the CGA image: into the odd bank, or back to the
// next even row.
constexpr int CGANEXTROW(int Y) {
  return Y % 2 == 1 ? CGAROWBYTES - CGABANK : CGABANK;
}

// The colours the display shows, as 0xRRGGBB: the sixteen of EGA mode 0Dh (and of the text mode),
// and the four of each CGA palette of mode 04h.
constexpr uint32_t EGARGB[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                 0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
constexpr uint32_t CGARGB[2][4] = {{0x000000, 0x55FF55, 0xFF5555, 0xFFFF55},
                                   {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF}};

extern uint8_t TEXTMEM[4000];
extern uint8_t EGAPLANES[4][EGAPLANEBYTES];
extern uint8_t CGAMEM[CGAMEMBYTES];

// Switch the display to a mode; its memory is cleared (all colour 0, text blanks in grey on black).
void SETVIDEOMODE(int mode);
int VIDEOMODE();
// What display detection finds: true when an EGA-class display is the active one.
bool EGAACTIVE();
// CGA palette of mode 04h: 0 = green/red/brown, 1 = cyan/magenta/white (the BIOS default).
void SETCGAPALETTE(int palette);
// Text written to the text screen, teletype style, as the run time's Write to the console does.
void TEXTWRITE(const char *s);

} // namespace PC
