// The search menu, from which the pupil reaches everything in the database.
#include "graphics/minigrx.h"
#include "states/kivad.h"
#include "suite/qbunit.h"

namespace KIV {

namespace {

void SEARCHFRAME() {
  DRAWNUMFOUND();
  DRAWBASE();
  MINIGRX::PRINT(8, 179, "Use the arrows to choose, then press");
  MINIGRX::PRINT(8, 188, "ENTER.  Press ESC to Exit.");
}

// Leaves KEY and S as they were, because the key read is only compared.
void NOTHINGFOUND() {
  DRAWBASE();
  MINIGRX::CENTER(179, "No entries were found.");
  MINIGRX::CENTER(188, "Press ENTER to continue.");
  while (READKEYS() != KENTER) {
  }
}

} // namespace

void DOSEARCH() {
  bool FRAME = true;
  for (;;) {
    // FRAME tells whether the last choice drew over the bars; the work area and the count are
    // redrawn on each pass regardless.
    if (FRAME) SEARCHFRAME();
    MINIGRX::SETCOLOR(0, 0);
    MINIGRX::BAR(0, 20, 319, 172);
    REDRAWNUMFOUND();
    QBUNIT::MTEXT[0] = " Search the Database ";
    QBUNIT::MTEXT[1] = "Choose Categories";
    QBUNIT::MTEXT[2] = "Look at Entries";
    QBUNIT::MTEXT[3] = "Word Search";
    QBUNIT::MTEXT[4] = "List of Entries";
    QBUNIT::MTEXT[5] = "Print";
    QBUNIT::MTEXT[6] = "Clear";
    QBUNIT::MENU(160, 50, 6, std::string_view(&KESC, 1), KEY, S, true, false);
    // An exit key leaves S at -1, so this is the way out on ESC.
    if (S < 1) return;
    FRAME = true;
    // Stops all printing when nothing is found, even of the entire database, since that choice
    // lies inside DOPRINT.
    if (NUME() == 0 && (S == 2 || S == 4 || S == 5)) {
      NOTHINGFOUND();
      continue;
    }
    switch (S) {
    case 1:
      CHOOSECATS();
      FRAME = false;
      break;
    case 2:
      // The reader puts its entry counter and prompt on the bars, so FRAME stays true to restore
      // them.
      LOOKAT(true);
      MINIGRX::SETCOLOR(15, 0);
      MINIGRX::CLS();
      break;
    case 3:
      WORDSEARCH();
      MINIGRX::SETCOLOR(15, 0);
      MINIGRX::CLS();
      break;
    case 4:
      LIST();
      MINIGRX::SETCOLOR(0, 0);
      MINIGRX::BAR(0, 20, 319, 172);
      break;
    case 5:
      DOPRINT();
      MINIGRX::SETCOLOR(0, 0);
      // Clears down to row 199, unlike the other choices, because printing leaves its own prompts
      // on the base bar.
      MINIGRX::BAR(0, 20, 319, 199);
      DRAWBASE();
      break;
    case 6:
      CLEARLIST();
      FRAME = false;
      break;
    }
  }
}

} // namespace KIV
