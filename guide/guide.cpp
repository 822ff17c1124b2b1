// The Guide picture, the suite's front door: six zones under the Hand, and the mouse question
// asked once at start-up.
#include "graphics/minigrx.h"
#include "guide/qbg.h"
#include "suite/qbunit.h"

namespace QBG {

// Programs, letters, credits, computer stuff, Hand tutorial, leave.
const int16_t ZX1[ZONES] = {28, 194, 194, 0, 28, 226};
const int16_t ZY1[ZONES] = {22, 22, 55, 73, 90, 90};
const int16_t ZX2[ZONES] = {189, 292, 292, 189, 158, 292};
const int16_t ZY2[ZONES] = {69, 50, 69, 85, 105, 105};

void ASKMOUSE() {
  // The colours come first: a system message shown while the title was loading leaves a grey
  // background behind, which the clearing would spread over the whole screen.
  MINIGRX::SETCOLOR(9, 0);
  MINIGRX::CLS();
  MINIGRX::PRINT(0, 174, "Use the arrow keys to choose, then press");
  MINIGRX::PRINT(0, 183, "ENTER.  Select YES to use the Mouse");
  MINIGRX::PRINT(0, 192, "or NO to use the keyboard.");
  QBUNIT::MTEXT[0] = "Use the Mouse?";
  QBUNIT::MTEXT[1] = "Yes";
  QBUNIT::MTEXT[2] = "No ";
  int S = 0;
  QBUNIT::MENU(160, 64, 2, "", KEY, S);
  USEMOUSE = S == 1;
}

// The Hand's top-left corner decides; a later zone wins where zones overlap. -1: no zone.
int HITTEST() {
  int S = -1;
  for (int I = 0; I < ZONES; I++)
    if (ZX1[I] <= HX && HX <= ZX2[I] && ZY1[I] <= HY && HY <= ZY2[I]) S = I;
  return S;
}

void DOGUIDE() {
  for (;;) {
    LOADGRAPHIC("QBGuide.Pak");
    MINIGRX::SETCOLOR(7, 0);
    MINIGRX::CENTER(147, "Point to what you want to do.");
    if (USEMOUSE) {
      MINIGRX::CENTER(156, "Then click the LEFT BUTTON.");
      MINIGRX::CENTER(174, "Use the Mouse to move the Hand.");
      MINIGRX::CENTER(192, "Click the RIGHT BUTTON for Help.");
    } else {
      MINIGRX::CENTER(156, "Then press ENTER.");
      MINIGRX::CENTER(174, "Use the arrow keys to move the Hand.");
      MINIGRX::CENTER(192, "Type ? for Help.");
    }
    // With the keyboard ESC ends a move but is not taken: the Hand comes back at once.
    ONGUIDE = true;
    do {
      if (USEMOUSE) {
        MOVEMOUSE();
        if (KEY == KESC) KEY = '?';
      } else {
        MOVEKEYBOARD("\r\x1b?", "");
      }
    } while (KEY != KENTER && KEY != '?');
    ONGUIDE = false;
    SAYZONE();
    int S = HITTEST();
    if (KEY == '?') {
      DOHAND();
      continue;
    }
    switch (S) {
    case ZPROGRAMS:
      DOPROGS();
      break;
    case ZLETTERS:
      DOLETTERS();
      break;
    case ZCREDITS:
      DOREADME("QBCredit.TXT", 0);
      break;
    case ZCOMPUTER:
      DOCOMPUTERSTUFF();
      break;
    case ZTUTORIAL:
      DOHAND();
      break;
    case ZLEAVE:
      STARTPROGRAM(0);
    default:
      break;
    }
  }
}

} // namespace QBG
