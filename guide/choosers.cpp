// The two choosers of the Guide's lists and page menus. Both point at one item at a time with the
// Hand icon, follow the arrow keys or one coordinate of the mouse, and expect a black background.
#include "graphics/minigrx.h"
#include "guide/qbg.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "suite/qbunit.h"

namespace QBG {

namespace {

constexpr int MAXITEMS = 16; // the entries of MTEXT
constexpr char SELECTED = 6, UNSELECTED = 7;

// The vertical chooser's layout, for PRINTLINE.
int VX = 0, VSKIP = 0;
int16_t PY[MAXITEMS];
int16_t PX[MAXITEMS];

// Splits a list of items, each followed by "/", into MTEXT; returns the index of the last item.
// A list without "/" is one empty item; items past the sixteenth have no room and are dropped.
int SPLITITEMS(PC::STR255 FT) {
  int NS = -1;
  do {
    int P = PC::POS("/", FT);
    if (NS < MAXITEMS - 1) {
      NS++;
      QBUNIT::MTEXT[NS] = PC::COPY(FT, 1, P - 1);
    }
    PC::DELETE(FT, 1, P);
  } while (PC::POS("/", FT) > 0);
  return NS;
}

PC::STR255 MARKED(char B, std::string_view ITEM) {
  return PC::CONCAT(std::string_view(&B, 1), ITEM);
}

// An item with a "*" takes two lines, the second under the first line's text.
void PRINTLINE(int N, char B) {
  const PC::STR80 &ITEM = QBUNIT::MTEXT[N];
  int STAR = PC::POS("*", ITEM);
  if (STAR == 0) {
    MINIGRX::PRINT(VX, PY[N], PC::CONCAT(MARKED(B, " "), ITEM));
  } else {
    MINIGRX::PRINT(VX, PY[N], PC::CONCAT(MARKED(B, " "), PC::COPY(ITEM, 1, STAR - 1)));
    MINIGRX::PRINT(VX, PY[N] + VSKIP, PC::CONCAT("  ", PC::COPY(ITEM, STAR + 1, 255)));
  }
}

bool EXITKEY() {
  return KEY == KENTER || KEY == KESC;
}

// The mouse picks the item by bands of DF driver units along one coordinate, the first item's
// band first; what is left over belongs to the last item.
void FOLLOWMOUSE(int &S, int OS, int NS, int DF, bool ACROSS) {
  do {
    S = (ACROSS ? MOUSE::MOUSEX() : MOUSE::MOUSEY()) / DF;
    if (S > NS) S = NS;
    if (MOUSE::MOUSEB1()) KEY = KENTER;
    if (MOUSE::MOUSEB2()) KEY = KESC;
  } while (S == OS && !EXITKEY());
  while (MOUSE::MOUSEB1() || MOUSE::MOUSEB2()) {
  }
}

// The arrows step through the items and wrap at both ends; other keys are ignored.
void FOLLOWKEYS(int &S, int OS, int NS, char BACK, char ON) {
  do {
    KEY = KEYBOARD::GETKEY();
    if (KEY == BACK) S--;
    if (KEY == ON) S++;
    if (S < 0) S = NS;
    if (S > NS) S = 0;
  } while (S == OS && !EXITKEY());
}

} // namespace

int VERTICALSELECT(int X, int Y, int SKIP, int IC, int TC, PC::STR255 FT) {
  int NS = SPLITITEMS(FT);
  VX = X;
  VSKIP = SKIP;
  MINIGRX::SETCOLOR(TC, 0);
  int CY = Y;
  for (int J = 0; J <= NS; J++) {
    PY[J] = int16_t(CY);
    PRINTLINE(J, UNSELECTED);
    if (PC::POS("*", QBUNIT::MTEXT[J]) > 0) CY += SKIP;
    CY += 2 * SKIP;
  }
  int DF = 200 / (NS + 1);
  int S = 0;
  KEY = KNONE;
  if (USEMOUSE) S = MOUSE::MOUSEY() / DF;
  if (S > NS) S = NS;
  do {
    int OS = S;
    MINIGRX::SETCOLOR(IC, 0);
    PRINTLINE(S, SELECTED);
    MINIGRX::PUTICON(X - 21, PY[S] - 1, QBUNIT::HANDBUFF);
    if (USEMOUSE)
      FOLLOWMOUSE(S, OS, NS, DF, false);
    else
      FOLLOWKEYS(S, OS, NS, KUP, KDOWN);
    MINIGRX::SETCOLOR(0, 0);
    MINIGRX::BAR(X - 21, PY[OS] - 1, X, PY[OS] + 13);
    MINIGRX::SETCOLOR(TC, 0);
    PRINTLINE(OS, UNSELECTED);
  } while (!EXITKEY());
  if (KEY == KESC) S = -1;
  return S;
}

int HORIZSELECT(int X, int Y, int IC, int TC, PC::STR255 FT, int START) {
  int NS = SPLITITEMS(FT);
  MINIGRX::SETCOLOR(TC, 0);
  int CX = X;
  for (int J = 0; J <= NS; J++) {
    MINIGRX::PRINT(CX, Y, MARKED(UNSELECTED, QBUNIT::MTEXT[J]));
    PX[J] = int16_t(CX);
    CX += 8 * QBUNIT::MTEXT[J].length() + 32;
  }
  int DF = 640 / (NS + 1);
  int S = START;
  KEY = KNONE;
  if (USEMOUSE) S = MOUSE::MOUSEX() / DF;
  if (S > NS) S = NS;
  // A page header whose start item is no digit gives a negative start: the first item then.
  if (S < 0) S = 0;
  do {
    int OS = S;
    MINIGRX::SETCOLOR(IC, 0);
    MINIGRX::PRINT(PX[S], Y, MARKED(SELECTED, QBUNIT::MTEXT[S]));
    MINIGRX::PUTICON(PX[S] - 23, Y - 1, QBUNIT::HANDBUFF);
    if (USEMOUSE)
      FOLLOWMOUSE(S, OS, NS, DF, true);
    else
      FOLLOWKEYS(S, OS, NS, KLEFT, KRIGHT);
    MINIGRX::SETCOLOR(0, 0);
    MINIGRX::BAR(PX[OS] - 23, Y - 1, PX[OS], Y + 13);
    MINIGRX::SETCOLOR(TC, 0);
    MINIGRX::PRINT(PX[OS], Y, MARKED(UNSELECTED, QBUNIT::MTEXT[OS]));
  } while (!EXITKEY());
  if (KEY == KESC) S = -1;
  return S;
}

} // namespace QBG
