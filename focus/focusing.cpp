// Focusing: a picture drawn in blocks at one of seven levels, from coarsest (6) to sharp (0), and
// the gauge's arrow beside it.
#include "focus/cgagrx.h"
#include "focus/mk.h"
#include "runtime/graph.h"

namespace MK {

namespace {

// Block width and height of each level, 0 (sharp) .. 6 (coarsest).
const int BLOCKW[7] = {1, 2, 2, 4, 4, 8, 8};
const int BLOCKH[7] = {1, 1, 2, 2, 4, 4, 7};

bool PICBIT(const uint8_t *PIC, int X, int Y) {
  return (PIC[Y * PICROWBYTES + X / 8] >> (7 - X % 8)) & 1;
}

} // namespace

// The gauge arrow points at the level's tick; then the picture is drawn whole at that level, each
// block in the colour of its top-left pixel, so nothing of an earlier level survives.
void DRAWFOCUS(int X, int Y, int L, int P) {
  CGAGRX::FILLBOX(252, 52, 279, 108, 3);
  PC::SETGCOLOR(0);
  int R = 56 + 8 * L;
  for (int K = 0; K <= 3; K++) PC::GRECTANGLE(269 - 2 * K, R - K, 270 - 2 * K, R + K);
  PC::GRECTANGLE(256, R - 1, 267, R + 1);
  PC::GLINE(256, R, 267, R);

  const uint8_t *PIC = PICSTORE + P * PICSTRIDE;
  int W = BLOCKW[L], H = BLOCKH[L];
  for (int J = 0; J < PICHEIGHT / H; J++)
    for (int I = 0; I < PICWIDTH / W; I++) {
      int C = PICBIT(PIC, W * I, H * J) ? 3 : 0;
      if (L == 0)
        PC::PUTPIXEL(X + I, Y + J, C);
      else
        CGAGRX::FILLBOX(X + W * I, Y + H * J, X + W * I + W - 1, Y + H * J + H - 1, C);
    }
}

} // namespace MK
