#include "suite/qbunit.h"

#include "graphics/minigrx.h"
#include "input/keyboard.h"

namespace QBUNIT {

PC::STR80 MTEXT[16];

namespace {

#ifdef QB_MODQBU
// The states database's box is four pixels wider on each side.
constexpr int MARGIN = 12;
#else
constexpr int MARGIN = 8;
#endif

// The highlight of item K + 1: its text row with one row above and one below.
void BAND(int X1, int X2, int Y, int K) {
  MINIGRX::XBAR(X1 + 4, Y + 25 + 10 * K, X2 - 4, Y + 34 + 10 * K);
}

bool LISTED(char KEY, std::string_view LIST) {
  return LIST.find(KEY) != std::string_view::npos;
}

} // namespace

#ifdef QB_MODQBU
void MENU(int CX, int Y, int NS, std::string_view ECODE, char &KEY, int &S, bool REDRAW, bool SE) {
#else
void MENU(int CX, int Y, int NS, std::string_view ECODE, char &KEY, int &S) {
  const bool REDRAW = true, SE = false;
#endif
  if (NS > 15) NS = 15; // MTEXT holds a title and fifteen items
  MINIGRX::SETCOLOR(15, 0);
  int L = 0;
  for (int I = 0; I <= NS; I++)
    if (MTEXT[I].length() > L) L = MTEXT[I].length();
  int X1 = CX - 4 * L - MARGIN, X2 = CX + 4 * L + MARGIN - 1;
  int BY = Y + 10 * NS;
  if (REDRAW) {
    MINIGRX::BAR(X1, Y, X2, BY + 29);
    MINIGRX::SETCOLOR(0, 15);
    MINIGRX::RECTANGLE(X1 + 2, Y + 1, X2 - 2, BY + 28);
    MINIGRX::RECTANGLE(X1 + 3, Y + 2, X2 - 3, BY + 27);
    MINIGRX::RECTANGLE(X1 + 3, Y + 1, X2 - 3, Y + 21);
    MINIGRX::RECTANGLE(X1 + 3, Y + 1, X2 - 3, Y + 20);
    MINIGRX::PRINT(CX - 4 * MTEXT[0].length(), Y + 8, MTEXT[0]);
  }
  MINIGRX::SETCOLOR(0, 15);
  for (int I = 1; I <= NS; I++)
    MINIGRX::PRINT(CX - 4 * MTEXT[I].length(), Y + 16 + 10 * I, MTEXT[I]);

  // A menu without items has nothing to highlight: ENTER returns S = 0.
  S = 0;
  int OS = -1;
  for (;;) {
    if (S != OS && NS > 0) {
      if (OS != -1) BAND(X1, X2, Y, OS);
      BAND(X1, X2, Y, S);
      OS = S;
    }
    KEY = KEYBOARD::GETKEY();
    if (KEY == KEYBOARD::KUP || KEY == KEYBOARD::KLEFT)
      S--;
    else if (KEY == KEYBOARD::KRIGHT || KEY == KEYBOARD::KDOWN)
      S++;
    if (SE && S < 0) {
      KEY = KEYBOARD::KPGUP;
      S = -1;
      return;
    }
    if (SE && S == NS) {
      KEY = KEYBOARD::KPGDN;
      S = NS;
      return;
    }
    if (S < 0) S = 0;
    if (S >= NS) S = NS > 0 ? NS - 1 : 0;
    if (KEY == KEYBOARD::KENTER || LISTED(KEY, ECODE)) break;
  }
  if (LISTED(KEY, ECODE))
    S = -1;
  else if (NS > 0)
    S = S + 1;
}

} // namespace QBUNIT
