// The questions at the foot of the screen that every part of the adventure asks: continue or
// quit, yes or no, type a word, and the quit question.
#include "adventure/arux.h"
#include "graphics/minigrx.h"
#include "input/keyboard.h"
#include "runtime/process.h"
#include "suite/qbunit.h"

namespace ARUX {

// Keys typed earlier are dropped first, so that a stray ENTER cannot skip the text. Only ENTER
// returns; after a declined quit the loop waits again.
void ENTERESC() {
  KEYBOARD::CLEARKEYBUFF();
  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::BAR(0, 190, 319, 199);
  MINIGRX::SETCOLOR(7, 0);
  MINIGRX::PRINT(0, 192, PROMPT[1]);
  for (;;) {
    KEY = READ();
    if (KEY == KENTER) return;
    if (KEY == KESC) ASKQUIT();
  }
}

PC::STR40 GETINPUT(int L, int P, std::string_view EXSTR) {
  PC::STR80 S = PROMPT[P];
  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::BAR(0, 170, 319, 199);
  MINIGRX::SETCOLOR(7, 0);
  int Y = 180;
  int SLASH = PC::POS("/", S);
  // A split prompt needs two rows, so the input box moves up from 180 to 170. The part before the
  // slash goes to row 183 and the rest to row 192.
  if (SLASH > 0) {
    Y = 170;
    MINIGRX::PRINT(0, 183, PC::COPY(S, 1, SLASH - 1));
    S = PC::COPY(S, SLASH + 1, 80);
  }
  MINIGRX::PRINT(0, 192, S);
  MINIGRX::RECTANGLE(0, Y, 319, Y + 10);
  if (MINIGRX::CGA) {
    MINIGRX::SETCOLOR(4, 0);
    MINIGRX::RECTANGLE(0, Y, 319, Y + 10);
  }
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::BAR(1, Y + 1, 318, Y + 9);
  PC::STR40 R;
  // An empty answer is refused and asked for again, so callers can rely on at least one character.
  do R = QBUNIT::INPUTXY(8, Y + 2, L, 1, 15, 9, EXSTR);
  while (R.empty());
  return R;
}

// Unlike GETINPUT this accepts an empty answer, which the store computer takes as leaving, and it
// prints its prompt on one line without looking for a slash.
PC::STR40 GETINPUT2(int L, int P) {
  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::BAR(0, 170, 319, 199);
  MINIGRX::SETCOLOR(7, 0);
  MINIGRX::PRINT(0, 192, PROMPT[P]);
  MINIGRX::RECTANGLE(0, 180, 319, 190);
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::BAR(1, 181, 318, 189);
  return QBUNIT::INPUTXY(8, 182, L, 1, 15, 9, "");
}

bool YESNO() {
  PC::STR40 A;
  do A = GETINPUT(1, 3, "");
  while (!(A == "Y") && !(A == "N"));
  return A == "Y";
}

void ASKQUIT() {
  // The page hidden here comes back only on N, so the caller finds its screen as it was and goes
  // on; Y ends the program.
  MINIGRX::HIDEPAGE(1);
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CLS();
  MINIGRX::PRINT(0, 0, "Are you sure you want to quit?");
  MINIGRX::SETCOLOR(7, 0);
  MINIGRX::PRINT(0, 192, "Type Y or N, then ENTER.");
  MINIGRX::RECTANGLE(0, 180, 319, 190);
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::BAR(1, 181, 318, 189);
  PC::STR40 A;
  do A = QBUNIT::INPUTXY(8, 182, 1, 1, 15, 9, "");
  while (!(A == "Y") && !(A == "N"));
  if (A == "N") {
    MINIGRX::SHOWPAGE(1);
    return;
  }
  PC::HALT(0);
}

} // namespace ARUX
