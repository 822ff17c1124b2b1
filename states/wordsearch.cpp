// The word search: of the entries the categories let through, those whose text holds the typed
// words. Each pair of neighbouring lines of an entry is searched joined by one blank, from the
// entry's header with its first line to its last line with the next header, so a phrase broken
// over two lines is found. The result becomes group 8 of the combined search.
#include "graphics/minigrx.h"
#include "states/kivad.h"
#include "suite/qbunit.h"

namespace KIV {

void WORDSEARCH() {
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CLS();
  MINIGRX::CENTER(0, "Word Search");
  DRAWBASE();
  MINIGRX::PRINT(8, 179, "Type the word(s) you want to find and");
  MINIGRX::PRINT(8, 188, "press ENTER, or type ESC to exit.");
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::RECTANGLE(0, 70, 319, 90);
  // On a CGA display the blue field shows magenta.
  MINIGRX::SETTFRCOLOR(1, 2);
  MINIGRX::SETCOLOR(1, 0);
  MINIGRX::BAR(1, 71, 318, 89);
  PC::STR40 W = QBUNIT::INPUTXY(8, 77, 20, 15, 1, 7, std::string_view(&KESC, 1));
  // ESC keeps the previous result.
  if (W == std::string_view(&KESC, 1)) return;

  ZEROCOMBSTR(8);
  MERGE7();
  int F = 0;
  MINIGRX::SETCOLOR(7, 0);
  MINIGRX::PRINT(0, 110, PC::CONCAT("Looking for: ", W));
  MINIGRX::PRINT(0, 130, "Checking Entry:");
  for (int J = 0; J < ENTRIES; J++) {
    if (!ELIST[J]) continue;
    const int N = J + 1;
    MINIGRX::SETCOLOR(15, 0);
    MINIGRX::PRINT(128, 130, PC::STR(N));
    LOADTEXT(ENTRYFILE(N));
    int K = FINDINDEX(ENTRYPAGE(N));
    const int OLDF = F;
    // The line past the end of the file is empty; an empty search text is found nowhere.
    do {
      PC::STR255 X = QBUNIT::UPLINE(PC::CONCAT(LINEAT(K), " ", LINEAT(K + 1)));
      if (PC::POS(W, X) > 0) {
        COMBSTR[8][N] = 1;
        F++;
      }
      K++;
    } while (!HEADLINE(LINEAT(K)) && K <= NUMLINES && F == OLDF);
  }
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::PRINT(0, 130, PC::CONCAT("Number of Entries Found: ", PC::STR(F)));
  ENTERESC();
}

} // namespace KIV
