// The reading pages: DOREADME pages through a text file with a one-row menu under each page, and
// the programs and letters lists open an entry's first page. A program page's first menu item
// ends the Guide with the page's launch code.
#include "graphics/minigrx.h"
#include "guide/qbg.h"
#include "suite/qbunit.h"

#include <algorithm>

namespace QBG {

namespace {

// The menu row starts at y = 179, which leaves room for 22 lines of 8 rows; a longer page shows
// its first 22 lines.
constexpr int MAXPAGE = 22;
// The lists' layout: entries from y = 36, 9 rows a line, under each a blank line; the Hand beside
// an entry reaches 13 rows below its first line.
constexpr int LISTY = 36, LISTSKIP = 9, HANDBELOW = 13;

// A character past a line's end reads as a blank.
char CHARAT(std::string_view L, int I) {
  return I >= 1 && I <= int(L.size()) ? L[size_t(I - 1)] : ' ';
}

bool HEADLINE(std::string_view L) {
  return !L.empty() && L[0] == '*';
}

// The number in a header line from its fifth character on: a colour.
int HEADERNUMBER(const PC::STR80 &L) {
  int C = 0;
  PC::VAL(PC::COPY(L, 5, 255), C, ERR);
  return C;
}

struct LISTTEXTS {
  const char *FNAME, *READNAME, *TITLE;
  const char *MOUSE[5];
  const char *KEYS[4];
};

const LISTTEXTS PROGRAMS = {
    "QBProgs.Txt",
    "QBPROGS.TXT",
    "PROGRAMS",
    {"Point to the program you want.  Then", "click the LEFT BUTTON.",
     "Use Mouse to move the Hand.", "Click the RIGHT BUTTON to return", "to the Guide."},
    {"Point to the program you want.  Then", "press ENTER.", "Use the arrow keys to move the Hand.",
     "Press ESC to return to the Guide"}};

const LISTTEXTS LETTERS = {
    "QBLetter.Txt",
    "QBLetter.TXT",
    "LETTERS",
    {"Point to the Letter you want to read.", "click the LEFT BUTTON.",
     "Use Mouse to move the Hand.", "Click the RIGHT BUTTON to return", "to the Guide."},
    {"Point to the letter you want to read.", "Then press ENTER.",
     "Use the arrow keys to move the Hand.", "Press ESC to return to the Guide"}};

// One list: the entries named in the header, then the chosen entry's pages. Returns when the
// pupil leaves the list; a program page's first menu item ends the Guide instead.
void DOLIST(const LISTTEXTS &L, bool STARTS) {
  for (;;) {
    MINIGRX::CLS();
    LOADTEXT(L.FNAME);
    int C = HEADERNUMBER(CLINE[1]);
    MINIGRX::SETCOLOR(15, 0);
    MINIGRX::CENTER(0, L.TITLE);
    if (USEMOUSE) {
      static const int ROWS[5] = {138, 147, 165, 183, 192};
      for (int I = 0; I < 5; I++) MINIGRX::CENTER(ROWS[I], L.MOUSE[I]);
    } else {
      static const int ROWS[4] = {147, 156, 174, 192};
      for (int I = 0; I < 4; I++) MINIGRX::CENTER(ROWS[I], L.KEYS[I]);
    }
    // The header has room for eight entries, the screen for those that end above the prompts: a
    // damaged count lists no more.
    int NP = CHARAT(CLINE[2], 5) - '0';
    if (NP > MAXHEADER - 4) NP = MAXHEADER - 4;
    int PROMPTTOP = USEMOUSE ? 138 : 147;
    // The chooser reads every "/" as the end of an item, so a title that holds one is laid out
    // as the items it becomes.
    T = "";
    int ITEMS = 0;
    bool FULL = false;
    for (int K = 0, Y = LISTY; K <= NP && !FULL; K++) {
      PC::STR255 REST = PC::CONCAT(QBUNIT::FIQ(CLINE[3 + K]), "/");
      for (int P; (P = PC::POS("/", REST)) > 0; PC::DELETE(REST, 1, P)) {
        PC::STR255 ITEM = PC::COPY(REST, 1, P);
        bool TWOLINES = PC::POS("*", ITEM) > 0;
        int BOTTOM = Y + (TWOLINES ? LISTSKIP + 7 : 7);
        if (std::max(BOTTOM, Y + HANDBELOW) >= PROMPTTOP && ITEMS > 0) {
          FULL = true;
          break;
        }
        T = PC::CONCAT(T, ITEM);
        ITEMS++;
        Y += (TWOLINES ? 3 : 2) * LISTSKIP;
      }
    }
    int S = VERTICALSELECT(32, LISTY, LISTSKIP, 15, C, T);
    if (S == -1) return;
    // An entry that no page carries shows the list again.
    int LINE = FINDPAGE(S);
    if (LINE < 0) continue;
    DOREADME(L.READNAME, LINE);
    // Only a page that carries a launch digit starts a program.
    if (STARTS && HS == 0 && PAGE >= 0 && PAGE <= 9) STARTPROGRAM(PAGE + 2);
  }
}

// The items of a page menu that fit on the screen's row from X: each is drawn behind a mark, 32
// pixels after the one before. A damaged menu loses the items past the right edge.
PC::STR80 MENUTHATFITS(const PC::STR80 &STEXT, int X) {
  PC::STR80 REST = STEXT, FITS;
  for (int P; (P = PC::POS("/", REST)) > 0; PC::DELETE(REST, 1, P)) {
    int WIDTH = 8 * P; // the mark and P - 1 characters
    if (X + WIDTH > 320 && !FITS.empty()) break;
    FITS = PC::CONCAT(FITS, PC::COPY(REST, 1, P));
    X += WIDTH - 8 + 32;
  }
  return FITS.empty() ? STEXT : FITS;
}

} // namespace

// Only page headers count: a text line whose fourth character happens to be the digit does not
// open the entry in the middle of a page.
int FINDPAGE(int D) {
  for (int L = 0; L <= NUMLINES; L++)
    if (TLINES[L].length() > 3 && HEADLINE(TLINES[L]) && TLINES[L][4] - '0' == D) return L;
  return -1;
}

void DOREADME(PC::STR12 FNAME, int START) {
  MINIGRX::CLS();
  LOADTEXT(FNAME);
  PC::STR80 STEXT = PC::COPY(CLINE[0], 3, 255);
  int C = HEADERNUMBER(CLINE[1]);
  // With the menu NEXT/EXIT/ its second item leaves; with any other the first and the third.
  bool NEXTEXIT = STEXT == "NEXT/EXIT/";
  int MENUX = NEXTEXIT ? 216 : 48;
  MINIGRX::SETCOLOR(15, 0);
  int L = START;
  int S;
  PC::STR40 P[MAXPAGE];
  do {
    // Past the last page (or with nothing to read) reading starts over at the first page.
    if (L >= NUMLINES || L < 0) L = 0;
    MINIGRX::SETCOLOR(15, 0);
    MINIGRX::CLS();
    S = CHARAT(TLINES[L], 2) - '0';
    PAGE = int16_t(CHARAT(TLINES[L], 4) - '0');
    L++;
    int N = 0;
    for (; L <= NUMLINES && !HEADLINE(TLINES[L]); L++)
      if (N < MAXPAGE) P[N++] = TLINES[L];
    for (int J = 0; J < N; J++) {
      if (CHARAT(P[J], 1) == '>')
        MINIGRX::CENTER(8 * J, PC::COPY(P[J], 2, 255));
      else
        MINIGRX::PRINT(0, 8 * J, P[J]);
      if (J == 1) MINIGRX::SETCOLOR(C, 0);
    }
    S = HORIZSELECT(MENUX, 180, 15, 7, MENUTHATFITS(STEXT, MENUX), S);
    HS = int16_t(S);
  } while (KEY != KESC && !(NEXTEXIT ? S == 1 : S == 0 || S == 2));
}

void DOPROGS() {
  DOLIST(PROGRAMS, true);
}

void DOLETTERS() {
  DOLIST(LETTERS, false);
}

} // namespace QBG
