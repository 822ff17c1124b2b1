// Lines, rectangle outlines, bars and the inverted highlight bar.
#include "minigrx.h"
#include "minigrx_modes.h"

namespace MINIGRX {

static void ORDER(int &A, int &B) {
  if (A > B) {
    int T = A;
    A = B;
    B = T;
  }
}

// Cut an ordered area to the screen; false when nothing of it is on the screen.
static bool CLIP(int &XL, int &YT, int &XR, int &YB) {
  // The far edges are not raised to 0 nor the near ones lowered, so an area wholly outside ends up
  // crossed: x 330-350 becomes 330-319 and fails the test below.
  if (XL < 0) XL = 0;
  if (YT < 0) YT = 0;
  if (XR > PC::MAXX) XR = PC::MAXX;
  if (YB > PC::MAXY) YB = PC::MAXY;
  return XL <= XR && YT <= YB;
}

void LINE(int X1, int Y1, int X2, int Y2) {
  if (EGA)
    ELINE(X1, Y1, X2, Y2, GRXCONFIG.FC);
  else
    CLINE(X1, Y1, X2, Y2, GRXCONFIG.FC);
}

// Not clipped, unlike the bars: cutting the corners would move an off-screen edge onto the border
// and draw it there. The plot routines drop the outside pixels instead.
void RECTANGLE(int X1, int Y1, int X2, int Y2) {
  ORDER(X1, X2);
  ORDER(Y1, Y2);
  if (EGA)
    ERECT(X1, Y1, X2, Y2, GRXCONFIG.FC);
  else
    CRECT(X1, Y1, X2, Y2, GRXCONFIG.FC);
}

void BAR(int X1, int Y1, int X2, int Y2) {
  ORDER(X1, X2);
  ORDER(Y1, Y2);
  // CLIP takes crossed corners for an empty area, so both ORDER calls must come first.
  if (!CLIP(X1, Y1, X2, Y2)) return;
  if (EGA)
    EBAR(X1, Y1, X2, Y2, GRXCONFIG.FC);
  else
    CBAR(X1, Y1, X2, Y2, GRXCONFIG.FC);
}

void XBAR(int X1, int Y1, int X2, int Y2) {
  ORDER(X1, X2);
  ORDER(Y1, Y2);
  if (!CLIP(X1, Y1, X2, Y2)) return;
  if (EGA)
    EXBAR(X1, Y1, X2, Y2);
  else
    CXBAR(X1, Y1, X2, Y2);
}

// Always from (X1, Y1) towards (X2, Y2); a 45-degree line counts as steep and E = 0 takes the
// diagonal step, so that both versions choose the pixels the original chose.
template <void PLOT(int, int, int)> static void BRESENHAM(int X1, int Y1, int X2, int Y2, int FC) {
  int DX = X2 - X1, SX = 1, DY = Y2 - Y1, SY = 1;
  if (DX < 0) DX = -DX, SX = -1;
  if (DY < 0) DY = -DY, SY = -1;
  int MAJOR, MINOR, STRAIGHTX = 0, STRAIGHTY = 0;
  if (DY >= DX)
    MAJOR = DY, MINOR = DX, STRAIGHTY = SY;
  else
    MAJOR = DX, MINOR = DY, STRAIGHTX = SX;
  // The sign of E picks the step: negative moves along the longer axis only, otherwise both axes
  // move. From (0, 0) to (5, 2) E runs -1, 3, -3, 1, -5, giving (0,0), (1,0), (2,1), (3,1), (4,2),
  // (5,2).
  int E = 2 * MINOR - MAJOR, X = X1, Y = Y1;
  // MAJOR + 1 passes plot both ends; a line of zero length still plots its one pixel.
  for (int I = 0; I <= MAJOR; I++) {
    PLOT(X, Y, FC);
    if (E < 0) {
      X += STRAIGHTX, Y += STRAIGHTY;
      E += 2 * MINOR;
    } else {
      X += SX, Y += SY;
      E += 2 * MINOR - 2 * MAJOR;
    }
  }
}

void ELINE(int X1, int Y1, int X2, int Y2, int FC) {
  BRESENHAM<EPLOT>(X1, Y1, X2, Y2, FC);
}
void CLINE(int X1, int Y1, int X2, int Y2, int FC) {
  BRESENHAM<CPLOT>(X1, Y1, X2, Y2, FC);
}

void ERECT(int XL, int YT, int XR, int YB, int FC) {
  // The corners are plotted twice, harmless only because plotting sets a colour; an inverting
  // outline would cancel itself there.
  for (int X = XL; X <= XR; X++) EPLOT(X, YT, FC), EPLOT(X, YB, FC);
  for (int Y = YT; Y <= YB; Y++) EPLOT(XL, Y, FC), EPLOT(XR, Y, FC);
}

void CRECT(int XL, int YT, int XR, int YB, int FC) {
  for (int X = XL; X <= XR; X++) CPLOT(X, YT, FC), CPLOT(X, YB, FC);
  for (int Y = YT; Y <= YB; Y++) CPLOT(XL, Y, FC), CPLOT(XR, Y, FC);
}

void EBAR(int XL, int YT, int XR, int YB, int FC) {
  for (int Y = YT; Y <= YB; Y++)
    for (int X = XL; X <= XR; X++) EPLOT(X, Y, FC);
}

void CBAR(int XL, int YT, int XR, int YB, int FC) {
  for (int Y = YT; Y <= YB; Y++)
    for (int X = XL; X <= XR; X++) CPLOT(X, Y, FC);
}

// Visits each pixel once, so a second call with the same area restores the picture.
void EXBAR(int XL, int YT, int XR, int YB) {
  for (int Y = YT; Y <= YB; Y++)
    for (int X = XL; X <= XR; X++) EPLOT(X, Y, EPOINT(X, Y) ^ 15);
}

void CXBAR(int XL, int YT, int XR, int YB) {
  for (int Y = YT; Y <= YB; Y++)
    for (int X = XL; X <= XR; X++) CPLOT(X, Y, CPOINT(X, Y) ^ 3);
}

} // namespace MINIGRX
