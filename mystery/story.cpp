// The story reader: page after page of the story file, with ENTER for the next page and P, Q and
// ESC to the picture, the questions and the introduction menu. Every visit starts at page one.
#include "graphics/minigrx.h"
#include "mystery/zplirko.h"

namespace ZPLIRKO {

namespace {

bool HEADLINE(int L) {
  PC::STR40 T = LINEAT(L);
  return !T.empty() && T[1] == '*';
}

// The number in a setting line: characters 5 to 8.
int SETTING(int L) {
  int N = 0;
  PC::VAL(PC::COPY(PC::COPY(LINEAT(L), 1, 8), 5, 255), N, ERR);
  return N;
}

} // namespace

void DOSTORY() {
  LOADTEXT("VSStory.TXT");
  int C = SETTING(0);
  int SKIP = SETTING(1);
  int L = 2;
  do {
    // The page's text runs from the line after its header up to the next header: at least one
    // line. A page that ends at the end of the file is the last, whatever its header says.
    int END = L + 1;
    do END++;
    while (END <= NUMLINES && !HEADLINE(END));
    bool LAST = LINEAT(L)[2] != '0' || END > NUMLINES;
    MINIGRX::SETCOLOR(7, 0);
    MINIGRX::CLS();
    SBAR(175);
    MINIGRX::SETCOLOR(15, 0);
    if (!LAST) {
      MINIGRX::PRINT(0, 182, "Press ENTER to continue, P for Picture,");
      MINIGRX::PRINT(0, 192, "Q for Questions, ESC to quit.");
    } else {
      MINIGRX::PRINT(0, 182, "Type P for Picture, Q for Questions.");
      MINIGRX::PRINT(0, 192, "Press ESC to quit.");
    }
    L++;
    MINIGRX::SETCOLOR(C, 0);
    int Y = 0;
    do {
      MINIGRX::PRINT(0, Y, LINEAT(L));
      Y += SKIP;
      L++;
    } while (L < END);
    do KEY = READPLAIN();
    while (KEY != 'P' && KEY != 'Q' && KEY != KESC && !(KEY == KENTER && !LAST));
    GETNEXT(KEY);
  } while (NEXT == STORY);
}

} // namespace ZPLIRKO
