// The EGA and CGA versions behind MINIGRX's public routines, and the pixel access they share.
// Private to the library (and its tests).
#pragma once

#include "runtime/video.h"

#include <cstdint>
#include <string_view>

namespace MINIGRX {

// Pixel access. Pixels off the screen are not drawn and read as colour 0.
inline bool ONSCREEN(int X, int Y) {
  return X >= 0 && X < PC::SCREENWIDTH && Y >= 0 && Y < PC::SCREENHEIGHT;
}

// EGA: pixel (x, y) is bit 7 - x mod 8 of byte 40y + x div 8 in every plane.
inline void EPLOT(int X, int Y, int C) {
  if (!ONSCREEN(X, Y)) return;
  int OFS = Y * PC::EGAROWBYTES + (X >> 3);
  uint8_t BIT = uint8_t(0x80 >> (X & 7));
  for (int K = 0; K < 4; K++) {
    if (C >> K & 1)
      PC::EGAPLANES[K][OFS] |= BIT;
    else
      PC::EGAPLANES[K][OFS] &= uint8_t(~BIT);
  }
}
inline int EPOINT(int X, int Y) {
  if (!ONSCREEN(X, Y)) return 0;
  int OFS = Y * PC::EGAROWBYTES + (X >> 3), SHIFT = 7 - (X & 7), C = 0;
  for (int K = 0; K < 4; K++) C |= (PC::EGAPLANES[K][OFS] >> SHIFT & 1) << K;
  return C;
}

// CGA: row y starts at PC::CGAROW(y); pixel x is in byte x div 4, leftmost pixel in bits 7-6.
inline void CPLOT(int X, int Y, int C) {
  if (!ONSCREEN(X, Y)) return;
  uint8_t &B = PC::CGAMEM[PC::CGAROW(Y) + (X >> 2)];
  int SHIFT = 6 - 2 * (X & 3);
  B = uint8_t((B & ~(3 << SHIFT)) | (C & 3) << SHIFT);
}
inline int CPOINT(int X, int Y) {
  if (!ONSCREEN(X, Y)) return 0;
  return PC::CGAMEM[PC::CGAROW(Y) + (X >> 2)] >> (6 - 2 * (X & 3)) & 3;
}

// Screen and blocks. The rectangle versions get corners already ordered (XL <= XR, YT <= YB).
void ECLS(int BC);
void CCLS(int BC);
void EFGET(int XL, int YT, int XR, int YB, uint8_t *BPTR);
void CFGET(int XL, int YT, int XR, int YB, uint8_t *BPTR);
void EFPUT(int X, int Y, const uint8_t *BPTR, int LOGIC);
void CFPUT(int X, int Y, const uint8_t *BPTR, int LOGIC);

// Shapes.
void ELINE(int X1, int Y1, int X2, int Y2, int FC);
void CLINE(int X1, int Y1, int X2, int Y2, int FC);
void ERECT(int XL, int YT, int XR, int YB, int FC);
void CRECT(int XL, int YT, int XR, int YB, int FC);
void EBAR(int XL, int YT, int XR, int YB, int FC);
void CBAR(int XL, int YT, int XR, int YB, int FC);
void EXBAR(int XL, int YT, int XR, int YB);
void CXBAR(int XL, int YT, int XR, int YB);

// Text and icons.
void EPRINT(int X, int Y, int FC, int BC, std::string_view T, const uint8_t *FONTPTR);
void CPRINT(int X, int Y, int FC, int BC, std::string_view T, const uint8_t *FONTPTR);
void EPUTICON(int X, int Y, const uint8_t *BPTR, int SIZE);
void CPUTICON(int X, int Y, const uint8_t *BPTR, int SIZE);

// Read "Default.Fnt" into the 1024 bytes at TOFONT; the IO result, 100 for a file shorter than
// 1024 bytes. TOFONT is left as it was unless the whole font was read.
int LOADFONT(uint8_t *TOFONT);

// The picture converters: rows 0-199 (EGA2CGA) or 0-99 (EGA2CGAH) of the planar picture at PICTURE
// to the CGA screen, through a copy of the 16 entries at TABLE.
void EGA2CGA(const uint8_t *TABLE, const uint8_t *PICTURE);
void EGA2CGAH(const uint8_t *TABLE, const uint8_t *PICTURE);

// The decoder behind UNPACK.
void UNPAK(const uint8_t *FROMPTR, uint8_t *TOPTR, int LEN);

} // namespace MINIGRX
