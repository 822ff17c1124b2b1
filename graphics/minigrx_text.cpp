// The bitmap font and opaque text in whole 8 x 8 cells.
#include "minigrx.h"
#include "minigrx_modes.h"

#include "runtime/dosfile.h"
#include "runtime/speech.h"

#include <cstring>

namespace MINIGRX {

int LOADFONT(uint8_t *TOFONT) {
  PC::DOSFILE F;
  int IO = PC::OPENRECORDS(F, "Default.Fnt");
  if (IO != 0) return IO;
  uint8_t GLYPHS[FONTSIZE];
  int RECORDS = 0;
  IO = PC::BLOCKREAD(F, GLYPHS, FONTSIZE / 128, RECORDS);
  PC::CLOSEFILE(F);
  if (IO != 0) return IO;
  if (RECORDS < FONTSIZE / 128) return PC::IO_READERROR;
  std::memcpy(TOFONT, GLYPHS, FONTSIZE);
  return 0;
}

// Longer strings than the run time's 255 characters are cut, as assigning them to a string would.
static int TEXTLENGTH(std::string_view T) {
  return T.size() > 255 ? 255 : int(T.size());
}

void PRINT(int X, int Y, std::string_view T) {
  T = T.substr(0, size_t(TEXTLENGTH(T)));
  if (EGA)
    EPRINT(X, Y, GRXCONFIG.FC, GRXCONFIG.BC, T, FONT);
  else
    CPRINT(X, Y, GRXCONFIG.FC, GRXCONFIG.BC, T, FONT);
  PC::SPEECHTEXT(X, Y, T);
}

// For an odd length X is 4 past a multiple of 8: EGA text then starts 4 pixels left of the centre,
// CGA text exactly at X.
void CENTER(int Y, std::string_view T) {
  PRINT(160 - 4 * TEXTLENGTH(T), Y, T);
}

// The font has glyphs for codes 0-127 only; a higher code is drawn as a blank cell.
static const uint8_t *GLYPH(const uint8_t *FONTPTR, char C) {
  static const uint8_t BLANK[8] = {};
  unsigned CODE = uint8_t(C);
  return CODE < 128 ? FONTPTR + 8 * CODE : BLANK;
}

// Every plane byte of a cell row is the glyph row where FC has the plane's bit, and its complement
// where BC has it: the whole cell is replaced.
void EPRINT(int X, int Y, int FC, int BC, std::string_view T, const uint8_t *FONTPTR) {
  int COL = X >> 3;
  for (char C : T) {
    const uint8_t *G = GLYPH(FONTPTR, C);
    if (COL >= 0 && COL < PC::EGAROWBYTES)
      for (int R = 0; R < 8; R++) {
        int ROW = Y + R;
        if (ROW < 0 || ROW >= PC::SCREENHEIGHT) continue;
        for (int K = 0; K < 4; K++) {
          uint8_t V = uint8_t(((FC >> K & 1) ? G[R] : 0) | ((BC >> K & 1) ? ~G[R] : 0));
          PC::EGAPLANES[K][ROW * PC::EGAROWBYTES + COL] = V;
        }
      }
    COL++;
  }
}

// Four glyph bits make one screen byte of four pixels, each FC where its bit is set and BC where
// not.
static uint8_t CGANIBBLE(int BITS, int FC, int BC) {
  uint8_t V = 0;
  for (int J = 0; J < 4; J++) V = uint8_t(V << 2 | ((BITS >> (3 - J) & 1) ? FC : BC));
  return V;
}

void CPRINT(int X, int Y, int FC, int BC, std::string_view T, const uint8_t *FONTPTR) {
  FC &= 3;
  BC &= 3;
  int COL = X >> 2;
  for (char C : T) {
    const uint8_t *G = GLYPH(FONTPTR, C);
    for (int R = 0; R < 8; R++) {
      int ROW = Y + R;
      if (ROW < 0 || ROW >= PC::SCREENHEIGHT) continue;
      if (COL >= 0 && COL < PC::CGAROWBYTES)
        PC::CGAMEM[PC::CGAROW(ROW) + COL] = CGANIBBLE(G[R] >> 4, FC, BC);
      if (COL + 1 >= 0 && COL + 1 < PC::CGAROWBYTES)
        PC::CGAMEM[PC::CGAROW(ROW) + COL + 1] = CGANIBBLE(G[R] & 15, FC, BC);
    }
    COL += 2;
  }
}

} // namespace MINIGRX
