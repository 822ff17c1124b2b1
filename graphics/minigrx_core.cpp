// The core of MINIGRX: mode, colours, whole-screen copies to and from BUFF, and saved rectangles.
#include "minigrx.h"
#include "minigrx_modes.h"

#include "runtime/process.h"
#include "runtime/video.h"

#include <cstring>

namespace MINIGRX {

GRXCONFIGREC GRXCONFIG = {};
bool EGA = false;
bool CGA = false;
bool CONVH = false;
uint8_t BUFF[BUFFSIZE];
uint8_t FONT[FONTSIZE];
uint8_t CGATRANSFER[16];

void INITGRX(int MODE) {
  RESETCGATRANSFER();
  PC::CHECKIO(LOADFONT(FONT));
  SETMODE(MODE);
  SETCOLOR(GRXCONFIG.MAXCOLORS - 1, 0);
}

void SETMODE(int MODE) {
  EGA = MODE == EGAMODE || (MODE == DETECT && PC::EGAACTIVE());
  CGA = !EGA;
  if (EGA) {
    GRXCONFIG.SCREENSIZE = ESIZE;
    GRXCONFIG.MAXCOLORS = 16;
    PC::SETVIDEOMODE(PC::VMODE_EGA);
  } else {
    GRXCONFIG.SCREENSIZE = CSIZE;
    GRXCONFIG.MAXCOLORS = 4;
    PC::SETVIDEOMODE(PC::VMODE_CGA);
  }
}

void SETCOLOR(int FC, int BC) {
  GRXCONFIG.FC = int16_t(FC & 15);
  GRXCONFIG.BC = int16_t(BC & 15);
  if (CGA) {
    GRXCONFIG.FC = CGATRANSFER[GRXCONFIG.FC];
    GRXCONFIG.BC = CGATRANSFER[GRXCONFIG.BC];
  }
}

void ECLS(int BC) {
  for (int K = 0; K < 4; K++)
    std::memset(PC::EGAPLANES[K], (BC >> K & 1) ? 0xFF : 0x00, PC::EGAPLANEBYTES);
}

// The unseen bytes at the end of each half get the colour too.
void CCLS(int BC) {
  std::memset(PC::CGAMEM, (BC & 3) * 85, CSIZE);
}

void CLS() {
  if (EGA)
    ECLS(GRXCONFIG.BC);
  else
    CCLS(GRXCONFIG.BC);
}

// In EGA mode there is one page only: P is not used.
void HIDEPAGE(int P) {
  if (EGA) {
    for (int K = 0; K < 4; K++)
      std::memcpy(BUFF + PC::EGAPLANEBYTES * K, PC::EGAPLANES[K], PC::EGAPLANEBYTES);
  } else {
    std::memcpy(BUFFPAGE(P), PC::CGAMEM, CSIZE);
  }
}

void SHOWPAGE(int P) {
  if (EGA) {
    for (int K = 0; K < 4; K++)
      std::memcpy(PC::EGAPLANES[K], BUFF + PC::EGAPLANEBYTES * K, PC::EGAPLANEBYTES);
  } else if (P >= 255) {
    if (CONVH)
      CONVERTH();
    else
      CONVERT();
  } else {
    std::memcpy(PC::CGAMEM, BUFFPAGE(P), CSIZE);
  }
}

// W counts bytes from the rectangle's width, not from the byte columns of its edges: a rectangle
// that starts inside a byte can stop one byte short of its right edge. Corners off the screen are
// taken to its edge, so a block never exceeds the 32002 bytes of a whole screen.
static int CLAMP(int V, int HI) {
  return V < 0 ? 0 : V > HI ? HI : V;
}

void FGETIMAGE(int X1, int Y1, int X2, int Y2, uint8_t *BPTR) {
  int XL = CLAMP(X1 < X2 ? X1 : X2, PC::MAXX), XR = CLAMP(X1 < X2 ? X2 : X1, PC::MAXX);
  int YT = CLAMP(Y1 < Y2 ? Y1 : Y2, PC::MAXY), YB = CLAMP(Y1 < Y2 ? Y2 : Y1, PC::MAXY);
  if (EGA)
    EFGET(XL, YT, XR, YB, BPTR);
  else
    CFGET(XL, YT, XR, YB, BPTR);
}

void EFGET(int XL, int YT, int XR, int YB, uint8_t *BPTR) {
  int W = (XR - XL) / 8 + 1, H = YB - YT + 1;
  BPTR[0] = uint8_t(W);
  BPTR[1] = uint8_t(H);
  uint8_t *TO = BPTR + 2;
  for (int K = 0; K < 4; K++)
    for (int Y = YT; Y <= YB; Y++)
      for (int B = 0; B < W; B++) {
        int COL = XL / 8 + B;
        *TO++ = COL < PC::EGAROWBYTES ? PC::EGAPLANES[K][Y * PC::EGAROWBYTES + COL] : 0;
      }
}

void CFGET(int XL, int YT, int XR, int YB, uint8_t *BPTR) {
  int W = (XR - XL) / 4 + 1, H = YB - YT + 1;
  BPTR[0] = uint8_t(W);
  BPTR[1] = uint8_t(H);
  uint8_t *TO = BPTR + 2;
  for (int Y = YT; Y <= YB; Y++)
    for (int B = 0; B < W; B++) {
      int COL = XL / 4 + B;
      *TO++ = COL < PC::CGAROWBYTES ? PC::CGAMEM[PC::CGAROW(Y) + COL] : 0;
    }
}

void FPUTIMAGE(int X, int Y, const uint8_t *BPTR, int LOGIC) {
  if (EGA)
    EFPUT(X, Y, BPTR, LOGIC);
  else
    CFPUT(X, Y, BPTR, LOGIC);
}

static uint8_t COMBINE(uint8_t SCREEN, uint8_t BLOCK, int LOGIC) {
  switch (LOGIC & 3) {
  case 1:
    return SCREEN & BLOCK;
  case 2:
    return SCREEN | BLOCK;
  case 3:
    return SCREEN ^ BLOCK;
  default:
    return BLOCK;
  }
}

// Bytes that would land off the screen are skipped; the block itself is trusted to be as long as
// its W and H say.
void EFPUT(int X, int Y, const uint8_t *BPTR, int LOGIC) {
  int W = BPTR[0], H = BPTR[1];
  const uint8_t *FROM = BPTR + 2;
  for (int K = 0; K < 4; K++)
    for (int R = 0; R < H; R++)
      for (int B = 0; B < W; B++) {
        uint8_t V = *FROM++;
        int ROW = Y + R, COL = (X >> 3) + B;
        if (ROW < 0 || ROW >= PC::SCREENHEIGHT || COL < 0 || COL >= PC::EGAROWBYTES) continue;
        uint8_t &S = PC::EGAPLANES[K][ROW * PC::EGAROWBYTES + COL];
        S = COMBINE(S, V, LOGIC);
      }
}

void CFPUT(int X, int Y, const uint8_t *BPTR, int LOGIC) {
  int W = BPTR[0], H = BPTR[1];
  const uint8_t *FROM = BPTR + 2;
  for (int R = 0; R < H; R++)
    for (int B = 0; B < W; B++) {
      uint8_t V = *FROM++;
      int ROW = Y + R, COL = (X >> 2) + B;
      if (ROW < 0 || ROW >= PC::SCREENHEIGHT || COL < 0 || COL >= PC::CGAROWBYTES) continue;
      uint8_t &S = PC::CGAMEM[PC::CGAROW(ROW) + COL];
      S = COMBINE(S, V, LOGIC);
    }
}

} // namespace MINIGRX
