// The database's state, its start-up, the title, the main menu and the quit question.
#include "graphics/minigrx.h"
#include "runtime/process.h"
#include "states/game.h"
#include "states/kivad.h"
#include "suite/qbunit.h"

namespace KIV {

PC::STR42 TLINES[MAXTLINES];
int16_t NUMLINES = -1;
PC::STR12 CURTEXT;
PC::DOSFILE TFILE, XFILE;
uint8_t *HPTR = nullptr;
char KEY = 0;
int S = 0;
int ERR = 0;
PC::STR255 T;
bool FEEDS = false;

void MAINBLOCK() {
  INITIALIZE();
  SHOWTITLE();
  DOREAD("KIVIntro.TXT", 1, 1, 15, 10, 9, 0, 0, 199, true);
  MAINMENU();
}

void INITIALIZE() {
  MINIGRX::SETCOLOR(15, 0);
  // Empty, so that the first load of any file really reads it.
  CURTEXT = "";
  MINIGRX::INITGRX(MINIGRX::DETECT);
  // The load buffer is reserved once and lives as long as the process.
  if (!HPTR) HPTR = new uint8_t[HPTRSIZE];
  // On a CGA display dark grey shows as white and light grey as magenta.
  MINIGRX::SETTFRCOLOR(8, 3);
  MINIGRX::SETTFRCOLOR(7, 2);
  CLEARLIST();
  FEEDS = false;
  NAME = "";
  STATE = "";
  RESETGAME();
}

void SHOWTITLE() {
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CLS();
  MINIGRX::CENTER(70, "KIV:  A Database");
  MINIGRX::CENTER(100, "\"Unionara\"");
  MINIGRX::SETCOLOR(9, 0);
  MINIGRX::CENTER(192, "Press ENTER to continue.");
  while (READKEYS() != KENTER) {
  }
}

void MAINMENU() {
  for (;;) {
    MINIGRX::SETCOLOR(15, 0);
    MINIGRX::CLS();
    DRAWBASE();
    MINIGRX::PRINT(8, 179, "Use the arrows to choose, then press");
    MINIGRX::PRINT(8, 188, "ENTER.  Press ESC to quit.");
    QBUNIT::MTEXT[0] = "Unionara Main Menu";
    QBUNIT::MTEXT[1] = "Search the Database";
    QBUNIT::MTEXT[2] = "Solve Unionara Puzzles";
    QBUNIT::MTEXT[3] = "Instructions";
    QBUNIT::MENU(160, 40, 3, std::string_view(&KESC, 1), KEY, S, true, false);
    // The question returns only when the pupil stays; the menu is then drawn again.
    if (KEY == KESC) {
      ASKQUIT();
      continue;
    }
    MINIGRX::SETCOLOR(0, 0);
    MINIGRX::BAR(0, 20, 319, 172);
    if (S == 1) {
      DOSEARCH();
    } else if (S == 2) {
      // Whichever way the pupil leaves the game, the database follows with every category
      // cleared.
      DOGAME();
      S = 1;
      CLEARLIST();
      DOSEARCH();
    } else if (S == 3) {
      DOREAD("KIVInst.TXT", 1, 3, 15, 10, 9, 0, 0, 199, true);
    }
  }
}

void ASKQUIT() {
  MINIGRX::FGETIMAGE(0, 170, 319, 199, MINIGRX::BUFF);
  DRAWBASE();
  MINIGRX::CENTER(184, "Are you sure you want to quit? Y/N");
  do KEY = PC::UPCASE(READKEYS());
  while (KEY != 'Y' && KEY != 'N');
  if (KEY == 'Y') PC::HALT(0);
  MINIGRX::FPUTIMAGE(0, 170, MINIGRX::BUFF, 0);
}

} // namespace KIV
