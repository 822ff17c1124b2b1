// The Guide's state, its start-up, the title, the way the process ends, and the wait for ENTER or
// ESC of its text screens.
#include "graphics/minigrx.h"
#include "guide/qbg.h"
#include "input/mouse.h"
#include "runtime/bioskeys.h"
#include "runtime/process.h"
#include "runtime/timer.h"

namespace QBG {

int16_t HX = 0, HY = 160;
bool USEMOUSE = false;
char KEY = 0;
int16_t PAGE = 0;
int16_t HS = 0;
int ERR = 0;
PC::STR12 CURGRAPHIC, CURTEXT;
uint8_t *HPTR = nullptr;
int HPTRLEN = 0;
PC::STR80 CLINE[MAXHEADER];
PC::STR40 TLINES[MAXLINES];
int16_t NUMLINES = -1;
PC::STR255 T;
PC::DOSFILE XFILE, TFILE;

void MAINBLOCK() {
  INITIALIZE();
  SHOWTITLE();
  if (MOUSE::MOUSETHERE)
    ASKMOUSE();
  else
    USEMOUSE = false;
  DOGUIDE();
}

void INITIALIZE() {
  HX = 0;
  HY = 160;
  if (MOUSE::MOUSETHERE) {
    MOUSE::SETMOUSESPEED(50);
    MOUSE::SETMICKEY(8, 16);
  }
  MINIGRX::SETCOLOR(15, 0);
  // Empty names, so that the first load of any file really reads it.
  CURTEXT = "";
  CURGRAPHIC = "";
  MINIGRX::INITGRX(MINIGRX::DETECT);
  // The load buffer is reserved once and lives as long as the process.
  if (!HPTR) HPTR = new uint8_t[HPTRSIZE];
}

// Keys pressed while the title is up are left alone: the next key reading discards them.
void SHOWTITLE() {
  LOADGRAPHIC("QBTitle.Pak");
  PC::DELAY(2500);
}

void STARTPROGRAM(int N) {
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CLS();
  PC::HALT(N);
}

void ENTERESC() {
  if (USEMOUSE) {
    while (!MOUSE::MOUSEB1() && !MOUSE::MOUSEB2()) {
    }
    KEY = MOUSE::MOUSEB1() ? KENTER : KESC;
    while (MOUSE::MOUSEB1() || MOUSE::MOUSEB2()) {
    }
  } else {
    do KEY = PC::READKEY();
    while (KEY != KENTER && KEY != KESC);
  }
}

} // namespace QBG
