// The opening of every game: the title, a look at the store, the pupil's name, the gift bought in
// an earlier game (which chooses this game's version), the story, and the start room.
#include "adventure/arux.h"
#include "graphics/minigrx.h"
#include "runtime/bioskeys.h"

namespace ARUX {

namespace {

void SECTION(int N) {
  SHOWTEXT(N, 0, 9, 9, true);
}

} // namespace

void INTRO() {
  LOADTEXT("RUXIntro.TXT");
  LOADGRAPHIC("RUX00.PAK", 0, false);
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CENTER(168, "Written by Tomas Reyes");
  MINIGRX::CENTER(177, "Graphics by Gary Lindqvist");
  MINIGRX::SETCOLOR(9, 0);
  MINIGRX::CENTER(192, "Press ENTER to continue.");
  while (READ() != KENTER) {
  }
  MINIGRX::CLS();

  SHOWTEXT(11, 0, 9, 9, false);
  if (YESNO()) {
    LOADGRAPHIC("RUX13.PAK", 0, false);
    SHOWTEXT(12, 100, 9, 15, false);
    ENTERESC();
    SECTION(13);
    ENTERESC();
  }

  do {
    SECTION(20);
    NAME = GETINPUT(12, 6, "");
    SECTION(21);
  } while (!YESNO());

  SECTION(30);
  if (YESNO()) {
    SECTION(40);
    T = GETINPUT(14, 4, "");
    WGIFT = T;
    // Each later match overrides an earlier one, so the gift of the last version played leads on
    // to the next version.
    if (PC::POS("BOOK", T) > 0) VER = 0;
    if (PC::POS("PLANT", T) > 0) VER = 1;
    if (PC::POS("STRAP", T) > 0) VER = 2;
    if (PC::POS("POT", T) > 0 || PC::POS("MASH", T) > 0) VER = 3;
    if (VER == 0) {
      SECTION(50);
      ENTERESC();
    }
  }

  for (int N = 60; N <= 90; N += 10) {
    SECTION(N);
    ENTERESC();
  }

  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CLS();
  LOADTEXT("RUXRoom1.TXT");
  LOADGRAPHIC(GGLT(), 0, false);
  SHOWTEXT(1, 101, 8, 15, false);
  SHOWCOMMANDLINE();
}

} // namespace ARUX
