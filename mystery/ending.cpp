// The case solved: the congratulations, the compare pages that set each question beside the
// program's own explanation, and one of the two endings.
#include "graphics/minigrx.h"
#include "mystery/zplirko.h"

namespace ZPLIRKO {

namespace {

bool HEADLINE(int L) {
  PC::STR40 T = LINEAT(L);
  return !T.empty() && T[1] == '*';
}

// The lines from L up to the next header or the end of the file, at least one, SKIP apart from
// row Y; lines below row LASTY are not drawn. Returns the line after them.
int SHOWSECTION(int L, int Y, int SKIP, int LASTY) {
  do {
    if (Y <= LASTY) MINIGRX::PRINT(0, Y, LINEAT(L));
    Y += SKIP;
    L++;
  } while (L <= NUMLINES && !HEADLINE(L));
  return L;
}

void EMPTYFRAME() {
  MINIGRX::FPUTIMAGE(0, 0, MINIGRX::BUFF, 0);
}

// The question file stays in lines 100-199 while the compare file, at most 100 lines, is read.
void COMPARE() {
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CLS();
  EMPTYFRAME();
  for (int I = 0; I < 100; I++) TLINES[100 + I] = LINEAT(I);
  LOADTEXT("VSCmpr.TXT", 100);
  int L = 0;
  for (int Q = 0; Q < QUESTIONS; Q++) {
    SHOWQUEST2(Q);
    SBAR(185);
    MINIGRX::SETCOLOR(0, 0);
    MINIGRX::BAR(0, 63, 319, 180);
    MINIGRX::SETCOLOR(15, 0);
    MINIGRX::CENTER(192, "Press ENTER to continue.");
    // Thirteen lines fit above the separator.
    L = SHOWSECTION(L + 1, 63, 9, 171);
    WAITENTER();
  }
}

// Twenty-three lines fit above the separator.
void ENDING() {
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CLS();
  LOADTEXT(FIRSTTRY ? "VSEnd1.Txt" : "VSEnd2.Txt");
  int L = 0;
  do {
    MINIGRX::SETCOLOR(7, 0);
    MINIGRX::CLS();
    SBAR(188);
    MINIGRX::SETCOLOR(15, 0);
    MINIGRX::CENTER(192, "Press ENTER to continue.");
    MINIGRX::SETCOLOR(12, 0);
    L = SHOWSECTION(L + 1, 0, 8, 176);
    WAITENTER();
  } while (L < NUMLINES);
}

} // namespace

void DOSOLVED() {
  MINIGRX::SETCOLOR(0, 15);
  MINIGRX::BAR(0, 182, 319, 199);
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::BAR(0, 0, 319, 50);
  MINIGRX::SETCOLOR(0, 15);
  MINIGRX::CENTER(12, "Congratulations!");
  MINIGRX::CENTER(30, "You've solved the VOSSICUM!");
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CENTER(192, "Press ENTER to continue.");
  WAITENTER();
  NEXT = DONE;
  EMPTYFRAME();
  MINIGRX::SETCOLOR(0, 15);
  MINIGRX::BAR(0, 182, 319, 199);
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::PRINT(8, 19, "Would you like to compare your answers");
  MINIGRX::PRINT(8, 27, "with mine? Y/N");
  MINIGRX::CENTER(192, "Type Y or N.");
  if (ASKYN()) COMPARE();
  ENDING();
}

} // namespace ZPLIRKO
