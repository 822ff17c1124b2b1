#include "focus/cgagrx.h"
#include "focus/mk.h"
#include "runtime/graph.h"

namespace MK {

// Block width and height of each level, 0 (sharp) .. 6 (coarsest).
static const int BLOCKW[7] = {1, 2, 2, 4, 4, 8, 8};
static const int BLOCKH[7] = {1, 1, 2, 2, 4, 4, 7};

static bool PICBIT(const uint8_t *PIC, int x, int y) {
  return (PIC[y * PICROWBYTES + x / 8] >> (7 - x % 8)) & 1;
}

// The gauge arrow points at the level's tick; then the picture is drawn whole at that level, each
// block in the colour of its top-left pixel, so nothing of an earlier level survives.
void DRAWFOCUS(int X, int Y, int L, int P) {
  CGAGRX::FILLBOX(252, 52, 279, 108, 3);
  PC::SETGCOLOR(0);
  int r = 56 + 8 * L;
  for (int k = 0; k <= 3; k++) PC::GRECTANGLE(269 - 2 * k, r - k, 270 - 2 * k, r + k);
  PC::GRECTANGLE(256, r - 1, 267, r + 1);
  PC::GLINE(256, r, 267, r);

  const uint8_t *PIC = PICSTORE + P * PICSTRIDE;
  int w = BLOCKW[L], h = BLOCKH[L];
  for (int j = 0; j < PICHEIGHT / h; j++)
    for (int i = 0; i < PICWIDTH / w; i++) {
      int c = PICBIT(PIC, w * i, h * j) ? 3 : 0;
      if (L == 0)
        PC::PUTPIXEL(X + i, Y + j, c);
      else
        CGAGRX::FILLBOX(X + w * i, Y + h * j, X + w * i + w - 1, Y + h * j + h - 1, c);
    }
}

} // namespace MK
