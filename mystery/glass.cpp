// The magnifying glass, moved over the scene by the mouse or by the arrow keys. It is drawn over a
// saved 40 x 17 rectangle of the screen in the first page buffer and taken away by putting the
// rectangle back. Its top-left corner is the spot the pupil looks at.
#include "graphics/minigrx.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "mystery/zplirko.h"
#include "runtime/bioskeys.h"
#include "suite/qbunit.h"

namespace ZPLIRKO {

namespace {

bool LISTED(char K, std::string_view LIST) {
  return LIST.find(K) != std::string_view::npos;
}

void SAVEUNDERGLASS() {
  MINIGRX::FGETIMAGE(HX, HY, HX + 39, HY + 16, MINIGRX::BUFF);
}

// A key typed while the glass follows the mouse: Q, S and ESC end the move, others are dropped.
bool LEAVEKEY() {
  if (!PC::KEYPRESSED()) return false;
  char K = READPLAIN();
  if (K != 'Q' && K != 'S' && K != KESC) return false;
  KEY = K;
  return true;
}

} // namespace

// The driver counts half pixels across the screen. There is no lower bound to keep.
void READPOSITION() {
  HX = int16_t(MOUSE::MOUSEX() / 2);
  HY = int16_t(MOUSE::MOUSEY());
  if (HX > MAXHX) HX = MAXHX;
  if (HY > MAXHY) HY = MAXHY;
}

// Only the left button looks; the right one is ignored. A leaving key returns at once with the
// glass still drawn: the next screen clears it.
void MOVEMOUSE() {
  do {
    int OX = HX, OY = HY;
    SAVEUNDERGLASS();
    MINIGRX::PUTICON(HX, HY + 1, QBUNIT::MAGBUFF);
    do {
      if (LEAVEKEY()) return;
      READPOSITION();
    } while (HX == OX && HY == OY && !MOUSE::MOUSEB1());
    MINIGRX::FPUTIMAGE(OX, OY, MINIGRX::BUFF, 0);
  } while (!MOUSE::MOUSEB1());
  KEY = KENTER;
  while (MOUSE::MOUSEB1()) {
  }
  READPOSITION();
}

// GETKEY discards keys typed ahead, so a held arrow key stops the glass as soon as it is released.
// The Hand's MOVEKEYBOARD (guide/hand.cpp) with keys upper-cased and none blocked (HACKING.md,
// Copies): the steps and the edges are changed in both.
void MOVEKEYBOARD(PC::STR40 ECODE) {
  do {
    int OX = HX, OY = HY;
    SAVEUNDERGLASS();
    MINIGRX::PUTICON(HX, HY, QBUNIT::MAGBUFF);
    KEY = PC::UPCASE(KEYBOARD::GETKEY());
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

void DOMOVE() {
  if (USEMOUSE)
    MOVEMOUSE();
  else
    MOVEKEYBOARD("\r\x1bSQ");
}

} // namespace ZPLIRKO
