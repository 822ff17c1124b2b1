// The Hand, the Guide's pointer, moved by the mouse or by the arrow keys. It is drawn over a saved
// 32 x 15 rectangle of the screen in the first page buffer and taken away by putting the rectangle
// back, so the routines return with the Hand erased.
#include "graphics/minigrx.h"
#include "guide/qbg.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "suite/qbunit.h"

namespace QBG {

namespace {

constexpr int MAXHX = 292, MAXHY = 188;

bool LISTED(char K, std::string_view LIST) {
  return LIST.find(K) != std::string_view::npos;
}

void SAVEUNDERHAND() {
  MINIGRX::FGETIMAGE(HX, HY, HX + 31, HY + 14, MINIGRX::BUFF);
}

} // namespace

// The driver counts half pixels across the screen. There is no lower bound to keep.
void READPOSITION() {
  HX = int16_t(MOUSE::MOUSEX() / 2);
  HY = int16_t(MOUSE::MOUSEY());
  if (HX > MAXHX) HX = MAXHX;
  if (HY > MAXHY) HY = MAXHY;
}

// The screen is redrawn only when the position or a button changes.
void MOVEMOUSE() {
  do {
    int OX = HX, OY = HY;
    SAVEUNDERHAND();
    MINIGRX::PUTICON(HX, HY + 1, QBUNIT::HANDBUFF);
    SAYZONE();
    do READPOSITION();
    while (HX == OX && HY == OY && !MOUSE::MOUSEB1() && !MOUSE::MOUSEB2());
    MINIGRX::FPUTIMAGE(OX, OY, MINIGRX::BUFF, 0);
  } while (!MOUSE::MOUSEB1() && !MOUSE::MOUSEB2());
  if (MOUSE::MOUSEB1()) KEY = KENTER;
  // The right button wins when both are down.
  if (MOUSE::MOUSEB2()) KEY = KESC;
  while (MOUSE::MOUSEB1() || MOUSE::MOUSEB2()) {
  }
  READPOSITION();
}

// GETKEY discards keys typed ahead, so a held arrow key stops the Hand as soon as it is released.
// The glass's MOVEKEYBOARD (mystery/glass.cpp) is this one with keys upper-cased and none blocked
// (HACKING.md, Copies): the steps and the edges are changed in both.
void MOVEKEYBOARD(PC::STR40 ECODE, PC::STR40 BLOCKCODE) {
  do {
    int OX = HX, OY = HY;
    SAVEUNDERHAND();
    MINIGRX::PUTICON(HX, HY, QBUNIT::HANDBUFF);
    SAYZONE();
    do KEY = KEYBOARD::GETKEY();
    while (LISTED(KEY, BLOCKCODE));
    switch (KEY) {
    case KHOME:
      HX -= 4, HY -= 4;
      break;
    case KUP:
      HY -= 4;
      break;
    case KPGUP:
      HX += 4, HY -= 4;
      break;
    case KLEFT:
      HX -= 4;
      break;
    case KRIGHT:
      HX += 4;
      break;
    case KEND:
      HX -= 4, HY += 4;
      break;
    case KDOWN:
      HY += 4;
      break;
    case KPGDN:
      HX += 4, HY += 4;
      break;
    default:
      break;
    }
    MINIGRX::FPUTIMAGE(OX, OY, MINIGRX::BUFF, 0);
    if (HX < 0) HX = 0;
    if (HY < 0) HY = 0;
    if (HX > MAXHX) HX = MAXHX;
    if (HY > MAXHY) HY = MAXHY;
  } while (!LISTED(KEY, ECODE));
}

void DOMOVE(PC::STR40 BLOCKCODE) {
  do {
    if (USEMOUSE)
      MOVEMOUSE();
    else
      MOVEKEYBOARD("\r\x1b", BLOCKCODE);
  } while (KEY != KESC && KEY != KENTER);
}

} // namespace QBG
