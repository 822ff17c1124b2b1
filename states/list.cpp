// The list of found entries: their titles as a menu, ten rows a page when there are more than
// ten. The pick narrows the found list to the one entry through group 8.
#include "graphics/minigrx.h"
#include "states/kivad.h"
#include "suite/qbunit.h"

#include <algorithm>

namespace KIV {

namespace {

// The titles of the found entries are copied into TLINES from here on, past the list file's 150.
constexpr int FOUNDTITLES = 200;

} // namespace

void LISTSELECT() {
  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::BAR(0, 20, 319, 172);
  LOADTEXT("KIVList.TXT");
  NUME();
  uint8_t FA[ENTRIES];
  int NS = -1;
  for (int I = 0; I < ENTRIES; I++) {
    FA[I] = 0;
    if (ELIST[I]) {
      NS++;
      TLINES[FOUNDTITLES + NS] = LINEAT(I);
      FA[NS] = uint8_t(I);
    }
  }
  DRAWBASE();
  const char EXITS[] = {KESC, KPGUP, KPGDN};
  if (NS < 10) {
    MINIGRX::PRINT(8, 179, "Use the arrow keys to choose, then");
    MINIGRX::PRINT(8, 188, "press ENTER. Press ESC to exit.");
    QBUNIT::MTEXT[0] = "List of Entries";
    for (int I = 0; I <= NS; I++) QBUNIT::MTEXT[I + 1] = TLINES[FOUNDTITLES + I];
    QBUNIT::MENU(160, 75 - 5 * NS, NS + 1, std::string_view(&KESC, 1), KEY, S, true, false);
    if (KEY == KESC) return;
  } else {
    MINIGRX::PRINT(8, 179, "Use arrows to choose, then ENTER. Use");
    MINIGRX::PRINT(8, 188, "PgUp/PgDn for more. Type ESC to exit.");
    int B = 0;
    bool FIRST = true;
    // Pages move by nine rows while showing ten: the last title of a page is the first of the
    // next.
    do {
      QBUNIT::MTEXT[0] = "     List of Entries     ";
      const int E = std::min(B + 9, NS);
      for (int I = B; I <= E; I++) QBUNIT::MTEXT[I - B + 1] = TLINES[FOUNDTITLES + I];
      if (!FIRST) {
        MINIGRX::SETCOLOR(15, 0);
        MINIGRX::BAR(52, 50, 267, 154);
      }
      QBUNIT::MENU(160, 28, E - B + 1, std::string_view(EXITS, 3), KEY, S, FIRST, true);
      FIRST = false;
      S += B;
      if (KEY == KESC) return;
      if (KEY == KPGUP) B = std::max(B - 9, 0);
      if (KEY == KPGDN) B = std::min(B + 9, NS);
    } while (KEY != KENTER);
  }
  ZEROCOMBSTR(8);
  COMBSTR[8][FA[S - 1] + 1] = 1;
}

// The found list is put back as it was before the list was opened.
void LIST() {
  const PC::STR150 KEPT = COMBSTR[8];
  LISTSELECT();
  if (KEY != KESC) LOOKAT(false);
  COMBSTR[8] = KEPT;
}

} // namespace KIV
