// Icons: a black mask and a white mask drawn over the screen at any pixel.
#include "minigrx.h"
#include "minigrx_modes.h"

namespace MINIGRX {

void PUTICON(int X, int Y, const uint8_t *BPTR, int SIZE) {
  if (EGA)
    EPUTICON(X, Y, BPTR, SIZE);
  else
    CPUTICON(X, Y, BPTR, SIZE);
}

// The icon's bits go to exact pixels, so an icon lands at any X whatever X mod 8 (or mod 4); the
// white mask is drawn after the black one. A mask byte past the end of the buffer counts as clear:
// a damaged icon file draws what it holds and never makes the library read past its buffer.
template <void PLOT(int, int, int)>
static void ICONMASKS(int X, int Y, const uint8_t *BPTR, int SIZE, int WHITE) {
  if (SIZE < 2) return;
  int W = BPTR[0], H = BPTR[1];
  for (int PASS = 0; PASS < 2; PASS++) {
    int MASK = 2 + PASS * W * H;
    int COLOUR = PASS == 0 ? 0 : WHITE;
    for (int R = 0; R < H; R++)
      for (int B = 0; B < W; B++) {
        int AT = MASK + R * W + B;
        if (AT >= SIZE) return;
        uint8_t BITS = BPTR[AT];
        for (int I = 0; I < 8; I++)
          if (BITS & (0x80 >> I)) PLOT(X + 8 * B + I, Y + R, COLOUR);
      }
  }
}

void EPUTICON(int X, int Y, const uint8_t *BPTR, int SIZE) {
  ICONMASKS<EPLOT>(X, Y, BPTR, SIZE, 15);
}

void CPUTICON(int X, int Y, const uint8_t *BPTR, int SIZE) {
  ICONMASKS<CPLOT>(X, Y, BPTR, SIZE, 3);
}

} // namespace MINIGRX
