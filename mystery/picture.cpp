// The picture part: the scene searched with the magnifying glass. A look with ENTER or the left
// button shows the clue of the zone under the glass's corner, or "No clues here!".
#include "graphics/minigrx.h"
#include "input/mouse.h"
#include "mystery/zplirko.h"

namespace ZPLIRKO {

// A clue number that names no clue read shows nothing.
int ZONECLUE() {
  int C = -1;
  for (int I = 0; I <= NUMZONES; I++) {
    const ZONE &Z = ZONES[I];
    if (Z.X1 <= HX && HX <= Z.X2 && Z.Y1 <= HY && HY <= Z.Y2) C = Z.CLUE;
  }
  return C >= 0 && C <= NUMCLUES ? C : -1;
}

void SHOWPROMPT() {
  MINIGRX::SETCOLOR(15, 0);
  if (USEMOUSE) {
    MINIGRX::PRINT(0, 165, "Use the mouse to move the magnifying");
    MINIGRX::PRINT(0, 174, "glass, then click the LEFT BUTTON.");
  } else {
    MINIGRX::PRINT(0, 165, "Use arrow keys to move the magnifying");
    MINIGRX::PRINT(0, 174, "glass, then press ENTER.");
  }
  MINIGRX::PRINT(0, 183, "Type Q for Questions, S for Story.");
  MINIGRX::PRINT(0, 192, "Press ESC to quit.");
}

namespace {

void CLEARTEXTROWS() {
  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::BAR(0, 165, 319, 199);
}

} // namespace

void DOPICTURE() {
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CLS();
  LOADGRAPHIC("VSScene.Pak");
  SHOWPROMPT();
  do {
    DOMOVE();
    GETNEXT(KEY);
    if (NEXT != PICTURE) return;
    int C = ZONECLUE();
    CLEARTEXTROWS();
    MINIGRX::SETCOLOR(15, 0);
    if (C == -1) {
      MINIGRX::CENTER(165, "No clues here!");
    } else {
      MINIGRX::PRINT(0, 165, CLUES[C][0]);
      MINIGRX::PRINT(0, 174, CLUES[C][1]);
      MINIGRX::PRINT(0, 183, CLUES[C][2]);
    }
    MINIGRX::SETCOLOR(7, 0);
    if (USEMOUSE) {
      MINIGRX::CENTER(192, "Click the LEFT BUTTON to continue.");
      while (!MOUSE::MOUSEB1()) {
      }
      CLEARTEXTROWS();
      while (MOUSE::MOUSEB1()) {
      }
    } else {
      MINIGRX::CENTER(192, "Press ENTER to continue.");
      WAITENTER();
      CLEARTEXTROWS();
    }
    SHOWPROMPT();
  } while (NEXT == PICTURE);
}

} // namespace ZPLIRKO
