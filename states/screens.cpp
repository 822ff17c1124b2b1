// The screen frame every screen of the database shares: the top and base bars, the found count,
// the input field, and the small waits and questions built on them.
#include "graphics/minigrx.h"
#include "runtime/bioskeys.h"
#include "states/kivad.h"
#include "suite/qbunit.h"

namespace KIV {

namespace {

// The raised panel of rows Y1-Y2: dark outline, light top and left edges, light grey inside.
void PANEL(int Y1, int Y2) {
  MINIGRX::SETCOLOR(8, 0);
  MINIGRX::RECTANGLE(0, Y1, 319, Y2);
  MINIGRX::RECTANGLE(1, Y1 + 1, 318, Y2 - 1);
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::LINE(0, Y1, 0, Y2);
  MINIGRX::LINE(0, Y1, 319, Y1);
  MINIGRX::LINE(1, Y1 + 1, 1, Y2 - 1);
  MINIGRX::LINE(1, Y1 + 1, 318, Y1 + 1);
  MINIGRX::SETCOLOR(7, 0);
  MINIGRX::BAR(2, Y1 + 2, 317, Y2 - 2);
  MINIGRX::SETCOLOR(0, 7);
  // Four colours cannot show the raised edge: a black line sets the panel off instead.
  if (MINIGRX::CGA) MINIGRX::RECTANGLE(1, Y1 + 1, 318, Y2 - 1);
}

} // namespace

char READKEYS() {
  char C = PC::READKEY();
  if (C == 0) return PC::EXTENDEDCODE(PC::READKEY());
  return C;
}

void DRAWTOP() {
  PANEL(0, 15);
}

void DRAWBASE() {
  PANEL(175, 199);
}

// A fixed width of 28 characters, so a shorter count overwrites a longer one.
void REDRAWNUMFOUND() {
  MINIGRX::SETCOLOR(0, 7);
  int N = NUME();
  T = PC::CONCAT("Number of Entries Found: ", PC::STR(N), "    ");
  T = PC::COPY(T, 1, 28);
  MINIGRX::CENTER(4, T);
}

void DRAWNUMFOUND() {
  DRAWTOP();
  REDRAWNUMFOUND();
}

void WAITEE() {
  do KEY = READKEYS();
  while (KEY != KENTER && KEY != KESC);
}

void ENTERESC() {
  DRAWBASE();
  MINIGRX::CENTER(179, "Press ENTER to continue or");
  MINIGRX::CENTER(188, "ESC to quit.");
  WAITEE();
}

void CLS2() {
  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::BAR(0, 0, 319, 149);
  MINIGRX::SETCOLOR(1, 0);
  MINIGRX::BAR(2, 152, 317, 164);
  MINIGRX::SETCOLOR(7, 0);
  MINIGRX::BAR(2, 177, 317, 197);
  MINIGRX::SETCOLOR(15, 0);
}

void CLS3() {
  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::BAR(0, 0, 319, 172);
  MINIGRX::SETCOLOR(7, 0);
  MINIGRX::BAR(2, 177, 317, 197);
  MINIGRX::SETCOLOR(15, 0);
}

PC::STR40 GETINPUT(int L, std::string_view EXSTR) {
  // On a CGA display the blue field shows black.
  MINIGRX::SETTFRCOLOR(1, 0);
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::RECTANGLE(0, 150, 319, 166);
  MINIGRX::SETCOLOR(1, 0);
  MINIGRX::BAR(2, 152, 317, 164);
  return QBUNIT::INPUTXY(8, 155, L, 15, 1, 7, EXSTR);
}

// ESC cannot leave this question.
bool YESNO2() {
  MINIGRX::SETCOLOR(0, 7);
  MINIGRX::CENTER(184, "Type Y or N, then press ENTER.");
  PC::STR40 A;
  do A = GETINPUT(1, "");
  while (A != "Y" && A != "N");
  return A == "Y";
}

} // namespace KIV
