// MINIGRX: the suite's graphics library over the PC's display memory, in EGA mode 0Dh (16 colours,
// four planes of 8000 bytes) or CGA mode 04h (4 colours, the 16384-byte interleaved image).
//
// The programs always draw with the numbers of the 16-colour palette; on a CGA display SETCOLOR
// translates them through CGATRANSFER, and SHOWPAGE(255) converts the planar picture in BUFF.
// Every drawing routine tests EGA and calls its EGA or CGA version with the colours it uses.
//
// Coordinates are pixels, x 0-319 across and y 0-199 down, corners in any order. The programs keep
// everything on the screen; pixels that would fall outside it are not drawn, and nothing reads or
// writes outside display memory or the buffers it is given.
#pragma once

#include "runtime/video.h"

#include <cstdint>
#include <string_view>

namespace MINIGRX {

// Mode requests.
constexpr int DETECT = 0;
constexpr int CGAMODE = 1;
constexpr int EGAMODE = 2;
// Screen image sizes.
constexpr int CSIZE = PC::CGAMEMBYTES;
constexpr int ESIZE = 32768;

struct GRXCONFIGREC {
  uint16_t SCREENSIZE; // 32768 in EGA mode, 16384 in CGA mode
  int16_t MAXCOLORS;   // 16 or 4
  int16_t FC;          // drawing colour; in CGA mode already translated to 0-3
  int16_t BC;          // background colour; likewise
};

extern GRXCONFIGREC GRXCONFIG;
// Exactly one is true once a mode is set.
extern bool EGA;
extern bool CGA;
// When true, SHOWPAGE(255) on a CGA display converts only the picture's top 100 rows.
extern bool CONVH;

// The shared off-screen area: two CGA pages of 16385 bytes back to back. The same bytes are the EGA
// picture (planes at 0, 8000, 16000, 24000; UNPACK writes 32040 bytes) and scratch space for saved
// screen rectangles; every use destroys what another left there.
constexpr int CSCREENARRSIZE = 16385;
constexpr int BUFFSIZE = 2 * CSCREENARRSIZE;
extern uint8_t BUFF[BUFFSIZE];
// The address of page P (0 or 1) of BUFF; BUFFPAGE(1) is BUFF + 16385.
inline uint8_t *BUFFPAGE(int P) {
  return BUFF + (P & 1) * CSCREENARRSIZE;
}

// The font: glyph c is the 8 bytes at 8c, top row first, bit 7 leftmost. Loaded by INITGRX.
constexpr int FONTSIZE = 1024;
extern uint8_t FONT[FONTSIZE];

// Entry c is the CGA colour (0-3) shown for the 16-colour number c.
extern uint8_t CGATRANSFER[16];
// The default table that RESETCGATRANSFER puts back.
extern const int16_t CC[16];

// Reset the colour table, load "Default.Fnt" (a missing or short font ends the program with the run
// time's error exit), enter the mode and set the colours to white on black.
void INITGRX(int MODE);
// EGA for EGAMODE, or for DETECT when the display is EGA-class; CGA otherwise.
void SETMODE(int MODE);
// 16-colour numbers; in CGA mode they are translated now, once.
void SETCOLOR(int FC, int BC);
// Every pixel := BC.
void CLS();
// Screen -> BUFF: CGA page P and 1; EGA the whole of BUFF (P not used).
void HIDEPAGE(int P);
// BUFF -> screen: CGA page P and 1, or with P >= 255 the converted EGA picture; EGA the four
// planes.
void SHOWPAGE(int P);

// Save the rectangle as an image block at BPTR: a width byte W (bytes per row, per plane in EGA
// mode), a height byte H, then the covered screen bytes (EGA: 4 x W x H, plane by plane; CGA: W x
// H). W = (XR - XL) div 8 + 1 in EGA mode, div 4 in CGA mode. A block is at most 32002 bytes.
void FGETIMAGE(int X1, int Y1, int X2, int Y2, uint8_t *BPTR);
// Put a block back with its top-left at (X, Y), on whole bytes (the low bits of X are ignored).
// LOGIC: 0 replace, 1 AND, 2 OR, 3 XOR.
void FPUTIMAGE(int X, int Y, const uint8_t *BPTR, int LOGIC);

// In FC, end points included; Bresenham from (X1, Y1) towards (X2, Y2).
void LINE(int X1, int Y1, int X2, int Y2);
// One-pixel outline in FC.
void RECTANGLE(int X1, int Y1, int X2, int Y2);
// Filled in FC.
void BAR(int X1, int Y1, int X2, int Y2);
// Every pixel inverted: XOR 15 in EGA mode, XOR 3 in CGA mode.
void XBAR(int X1, int Y1, int X2, int Y2);

// Whole 8 x 8 cells in FC on BC from (X, Y), X taken down to a multiple of 8 (EGA) or 4 (CGA).
void PRINT(int X, int Y, std::string_view T);
// PRINT at x = 160 - 4 x length(T).
void CENTER(int Y, std::string_view T);

// Draw the icon in the SIZE bytes at BPTR with its top-left pixel at (X, Y): a width byte W (in
// bytes of 8 pixels), a height byte H, a black mask and a white mask of W x H bytes each. Set bits
// paint black, then white (15, or CGA colour 3); other pixels keep their colour. Only the bytes
// within SIZE are read: mask bytes beyond it count as clear.
void PUTICON(int X, int Y, const uint8_t *BPTR, int SIZE);
template <int N> void PUTICON(int X, int Y, const uint8_t (&ICONBUFF)[N]) {
  PUTICON(X, Y, ICONBUFF, N);
}

// CGATRANSFER := CC.
void RESETCGATRANSFER();
// CGATRANSFER[CN] := V and 3 (CN 0-15).
void SETTFRCOLOR(int CN, int V);
// Convert the EGA picture in BUFF to the CGA screen: all 200 rows, or (CONVERTH) rows 0-99 only.
void CONVERT();
void CONVERTH();

// Decode the packed picture in the LEN bytes at FROMPTR into the 32040 bytes at TOPTR: 800 plane
// lines of 40 bytes and one line more. A damaged or short picture decodes as far as its bytes go; a
// reference to a line not yet decoded gives a line of zeros.
constexpr int UNPACKSIZE = 32040;
void UNPACK(const uint8_t *FROMPTR, uint8_t *TOPTR, int LEN);

} // namespace MINIGRX
