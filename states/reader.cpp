// The entry files and the paged reader. Entries 1-150 live in six files of 25 entries; a page is
// the lines after a "*n" header up to the next header or the end of the file, its line 0 the
// heading. A line starting with ">" is centred; the text between the first two "|" of a line is
// drawn again in the heading colour.
#include "graphics/minigrx.h"
#include "states/kivad.h"

namespace KIV {

namespace {

// A page keeps its first 25 lines; 19 fit on the screen in either layout.
constexpr int MAXPAGE = 25;

const char *const ENTRYFILES[6] = {"KIVPast1.TXT", "KIVPast2.TXT", "KIVPres1.TXT",
                                   "KIVPres2.TXT", "KIVFun1.TXT",  "KIVFun2.TXT"};

} // namespace

const char *ENTRYFILE(int N) {
  return ENTRYFILES[(N - 1) / 25];
}

int ENTRYPAGE(int N) {
  return (N - 1) % 50 + 1;
}

PC::STR42 LINEAT(int K) {
  return K >= 0 && K <= NUMLINES ? TLINES[K] : PC::STR42();
}

bool HEADLINE(std::string_view L) {
  return !L.empty() && L[0] == '*';
}

int HEADERNUMBER(std::string_view L) {
  int P = 0;
  PC::VAL(PC::COPY(L, 2, 12), P, ERR);
  return ERR == 0 ? P : 0;
}

// An empty file has no header to find: the result is NUMLINES (-1) at once.
int FINDINDEX(int P) {
  if (NUMLINES < 0) return NUMLINES;
  int L = -1;
  bool FOUND = false;
  do {
    L++;
    if (HEADLINE(TLINES[L]) && HEADERNUMBER(TLINES[L]) == P) FOUND = true;
  } while (!FOUND && L != NUMLINES);
  return L;
}

void DOREAD(PC::STR12 FNAME, int START, int STOP, int HC, int TC, int SKIP, int SY, int Y1, int Y2,
            bool DRD) {
  const bool WHOLE = Y1 == 0 && Y2 == 199;
  MINIGRX::SETCOLOR(0, 0);
  if (WHOLE)
    MINIGRX::CLS();
  else
    MINIGRX::BAR(0, Y1, 319, Y2);
  MINIGRX::SETCOLOR(HC, 0);
  LOADTEXT(FNAME);
  // A page that no header carries: the lines from the file's second up to the next header.
  int L = FINDINDEX(START);
  if (L == NUMLINES) L = 0;
  bool FIRSTDRAW = true;
  PC::STR42 PAGE[MAXPAGE];
  int NEXT = 0;
  do {
    MINIGRX::SETCOLOR(0, 0);
    if (WHOLE)
      MINIGRX::BAR(0, 0, 319, 170);
    else
      MINIGRX::BAR(0, Y1, 319, Y2);
    L++;
    int PL = 0;
    while (L <= NUMLINES && !HEADLINE(TLINES[L])) {
      if (PL < MAXPAGE) PAGE[PL++] = TLINES[L];
      L++;
    }
    for (int J = 0; J < PL; J++) {
      PC::STR42 LINE = PAGE[J];
      int P1 = PC::POS("|", LINE), P2 = 0;
      if (P1 > 0) {
        PC::DELETE(LINE, P1, 1);
        P2 = PC::POS("|", LINE);
        if (P2 > 0) PC::DELETE(LINE, P2, 1);
      }
      const int Y = SY + SKIP * J;
      int X = 0;
      MINIGRX::SETCOLOR(J < 1 ? HC : TC, 0);
      if (LINE[1] == '>') {
        PC::DELETE(LINE, 1, 1);
        X = 160 - 4 * LINE.length();
        MINIGRX::CENTER(Y, LINE);
        // The highlight follows the text to its centred place.
        if (P1 > 1) {
          P1--;
          P2--;
        } else {
          P1 = 0;
        }
      } else {
        MINIGRX::PRINT(0, Y, LINE);
      }
      if (P1 > 0 && P2 > 0) {
        MINIGRX::SETCOLOR(HC, 0);
        MINIGRX::PRINT(X + 8 * (P1 - 1), Y, PC::COPY(LINE, P1, P2 - P1));
      }
    }
    if (FIRSTDRAW && DRD) {
      ENTERESC();
      if (KEY == KESC) return;
      FIRSTDRAW = false;
    } else {
      WAITEE();
    }
    // A header on the file's last line starts no page.
    if (KEY == KESC || L >= NUMLINES) return;
    NEXT = HEADERNUMBER(TLINES[L]);
  } while (NEXT <= STOP && START != STOP);
}

} // namespace KIV
