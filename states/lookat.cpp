// Looking at entries: the found entries one after another, in the order of their numbers, each as
// one page of its entry file.
#include "graphics/minigrx.h"
#include "states/kivad.h"

namespace KIV {

// TOP: the top bar counts "Entry number i of n"; otherwise it is blanked.
void LOOKAT(bool TOP) {
  const int N = NUME();
  int I = 0;
  bool FIRST = true;
  if (!TOP) {
    MINIGRX::SETCOLOR(0, 0);
    MINIGRX::BAR(0, 0, 319, 19);
  }
  for (int E = 1; E <= ENTRIES; E++) {
    if (!ELIST[E - 1]) continue;
    if (FIRST) {
      if (TOP) DRAWTOP();
      DRAWBASE();
      MINIGRX::CENTER(179, "Press ENTER to continue or");
      MINIGRX::CENTER(188, "ESC to quit.");
      FIRST = false;
    }
    I++;
    MINIGRX::SETCOLOR(0, 0);
    MINIGRX::BAR(0, 20, 319, 172);
    if (TOP) {
      MINIGRX::SETCOLOR(0, 7);
      MINIGRX::CENTER(4, PC::CONCAT(PC::CONCAT("Entry number ", PC::STR(I)), " of ", PC::STR(N)));
    }
    DOREAD(ENTRYFILE(E), ENTRYPAGE(E), ENTRYPAGE(E), 15, 10, 8, 20, 20, 21, false);
    if (KEY == KESC) {
      MINIGRX::SETCOLOR(0, 0);
      MINIGRX::BAR(0, 20, 319, 172);
      return;
    }
  }
  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::BAR(0, 20, 319, 172);
}

} // namespace KIV
