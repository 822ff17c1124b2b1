// Printing to LPT1: one entry picked from the list, the list of found entries, all found entries
// or the whole database. An entry prints on a sheet of its own, centred on an 80-column line and
// double spaced. Every line, and every form feed between sheets, is checked: when the printer does
// not take it, system message 10 asks the pupil to see to the printer; ENTER sends the same line
// again, ESC abandons the printing.
#include "graphics/minigrx.h"
#include "runtime/bioskeys.h"
#include "runtime/printer.h"
#include "states/kivad.h"
#include "suite/qbunit.h"

#include <algorithm>
#include <string>

namespace KIV {

namespace {

constexpr char FORMFEED[] = "\f";

// False when the pupil abandoned the printing at message 10 (KEY is then ESC).
bool SEND(std::string_view TEXT) {
  while (!PC::LPTWRITE(TEXT)) {
    KEY = QBUNIT::MESSAGE(10);
    if (KEY == KESC) return false;
  }
  return true;
}

// One line and its line end, with the extra line feed when the pupil asked for one: one write, so
// a line the printer refuses is sent again whole.
bool SENDLINE(std::string_view LINE) {
  std::string OUT(LINE);
  OUT += FEEDS ? "\r\n\n" : "\r\n";
  return SEND(OUT);
}

// A page keeps its first 25 lines, as on the screen.
constexpr int MAXPAGE = 25;

} // namespace

void GETFEEDS() {
  DRAWBASE();
  MINIGRX::CENTER(184, "Do you want line feeds? Y/N");
  do KEY = PC::UPCASE(READKEYS());
  while (KEY != 'Y' && KEY != 'N' && KEY != KESC);
  if (KEY != KESC) FEEDS = KEY == 'Y';
}

void DOPRINTPAGE(PC::STR12 FNAME, int PAGE) {
  LOADTEXT(FNAME);
  int L = FINDINDEX(PAGE);
  if (L >= NUMLINES) L = 0;
  PC::STR42 LINES[MAXPAGE];
  int PL = 0;
  if (L <= NUMLINES) {
    LINES[PL++] = TLINES[L];
    while (L + 1 <= NUMLINES && !HEADLINE(TLINES[L + 1])) {
      L++;
      if (PL < MAXPAGE) LINES[PL++] = TLINES[L];
    }
  }
  for (int I = 0; I < 8; I++)
    if (!SENDLINE("")) return;
  for (int J = 1; J < PL; J++) {
    PC::STR42 LINE = LINES[J];
    int P;
    while ((P = PC::POS("|", LINE)) > 0) PC::DELETE(LINE, P, 1);
    std::string OUT;
    if (LINE[1] == '>') {
      PC::DELETE(LINE, 1, 1);
      int PAD = 20 - LINE.length() / 2;
      if (PAD > 0) OUT.assign(size_t(PAD), ' ');
    }
    OUT = std::string(20, ' ') + OUT + LINE.str();
    if (!SENDLINE(OUT) || !SENDLINE("")) return;
  }
}

void PRINTENTRIES(bool GOBYCOMB) {
  int N = NUME();
  if (!GOBYCOMB) N = ENTRIES;
  int I = 0;
  for (int E = 1; E <= ENTRIES; E++) {
    if (GOBYCOMB && !ELIST[E - 1]) continue;
    I++;
    MINIGRX::SETCOLOR(0, 0);
    MINIGRX::BAR(0, 20, 319, 172);
    MINIGRX::SETCOLOR(0, 7);
    MINIGRX::CENTER(4, PC::CONCAT(PC::CONCAT("       Printing ", PC::STR(I)), " of ",
                                  PC::CONCAT(PC::STR(N), "       ")));
    DOPRINTPAGE(ENTRYFILE(E), ENTRYPAGE(E));
    // After the pupil abandoned the entry the sheet is ejected once, unchecked.
    if (KEY == KESC)
      PC::LPTWRITE(FORMFEED);
    else
      SEND(FORMFEED);
    if (PC::KEYPRESSED()) KEY = READKEYS();
    if (KEY == KESC) break;
  }
  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::BAR(0, 20, 319, 172);
}

void DOPRINT() {
  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::BAR(0, 20, 319, 172);
  QBUNIT::MTEXT[0] = "Print";
  QBUNIT::MTEXT[1] = "Print One Entry";
  QBUNIT::MTEXT[2] = "Print List of Entries";
  QBUNIT::MTEXT[3] = "Print Entries Found";
  QBUNIT::MTEXT[4] = "Print Entire Database";
  QBUNIT::MENU(160, 60, 4, std::string_view(&KESC, 1), KEY, S, true, false);
  if (KEY == KESC) return;
  const int ITEM = S;
  GETFEEDS();
  if (KEY == KESC) return;
  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::CLS();
  KEY = QBUNIT::MESSAGE(10);
  MINIGRX::SETCOLOR(0, 0);
  DRAWNUMFOUND();
  MINIGRX::SETCOLOR(0, 0);
  DRAWBASE();
  if (KEY == KESC) return;
  if (ITEM == 1) {
    const PC::STR150 KEPT = COMBSTR[8];
    LISTSELECT();
    if (KEY != KESC) PRINTENTRIES(true);
    COMBSTR[8] = KEPT;
  } else if (ITEM == 2) {
    LOADTEXT("KIVList.TXT");
    int LINE = 0;
    bool SENT = true;
    for (int I = 0; I < ENTRIES && SENT; I++) {
      if (!ELIST[I]) continue;
      std::string NUMBER = PC::STR(++LINE).str();
      SENT = SENDLINE(std::string(3 - std::min<size_t>(3, NUMBER.size()), ' ') + NUMBER + " " +
                      LINEAT(I).str());
    }
    // A list abandoned at the printer message gets no form feed.
    if (SENT) SEND(FORMFEED);
    MINIGRX::SETCOLOR(0, 0);
  } else {
    MINIGRX::CENTER(184, "Press ESC to stop printing.");
    PRINTENTRIES(ITEM == 3);
  }
}

} // namespace KIV
