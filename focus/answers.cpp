// The pupil's guess: typed on the row under the title with a blinking block for a cursor, judged
// against the puzzle's words, and the hint and the name of the place shown.
#include "focus/cgagrx.h"
#include "focus/mk.h"
#include "runtime/bioskeys.h"
#include "runtime/graph.h"
#include "runtime/speech.h"
#include "runtime/timer.h"
#include "runtime/video.h"

namespace MK {

using CGAGRX::FILLBOX;

PC::STR40 READGUESS() {
  FILLBOX(0, 26, PC::MAXX, 33, 0);
  PC::SPEECHFIELD(0, 26, 38);
  PC::STR40 T;
  for (;;) {
    // The cursor blinks, 100 ms on and 100 ms off, until a key comes.
    int X = 8 * T.length();
    FILLBOX(X, 26, X + 7, 33, 1);
    bool SHOWN = true;
    uint32_t SINCE = PC::MILLIS();
    while (!PC::KEYPRESSED()) {
      bool ON = (PC::MILLIS() - SINCE) / 100 % 2 == 0;
      if (ON != SHOWN) {
        FILLBOX(X, 26, X + 7, 33, ON ? 1 : 0);
        SHOWN = ON;
      }
    }
    FILLBOX(X, 26, X + 7, 33, 0);
    char K = GETKEY();
    if (!PC::ISEXTENDED(K)) K = PC::UPCASE(K);
    if (K == ' ' || (K >= 'A' && K <= 'Z') || K == '\'') {
      if (T.length() < 38) {
        PC::SETGCOLOR(3);
        char C = K;
        CGAGRX::TEXTAT(8 * T.length(), 26, std::string_view(&C, 1));
        T += C;
      }
    } else if (K == KBACKSPACE) {
      if (!T.empty()) PC::DELETE(T, T.length(), 1);
    } else if (K == KENTER) {
      return T;
    } else if (K == KESC) {
      return PC::STR40(std::string_view(&ESCGUESS, 1));
    } else if (K == KRIGHT) {
      return PC::STR40(std::string_view(&ARROWGUESS, 1));
    }
  }
}

bool GUESSRIGHT(int P, std::string_view A) {
  if (A.empty()) return false;
  // Blanks round the answer let a word written between blanks match a whole word of it.
  PC::STR255 PADDED = PC::CONCAT(" ", A, " ");
  for (const char *W : WORDS[P])
    if (W && PC::POS(W, PADDED) > 0) return true;
  return false;
}

void SHOWCLUE(int P) {
  FILLBOX(0, 8, PC::MAXX, 23, 0);
  FILLBOX(0, 8, PC::MAXX, 23, 2);
  PC::SETGCOLOR(3);
  CGAGRX::TEXTAT(0, 8, PC::CONCAT("Hint:  ", HINT1[P]));
  CGAGRX::TEXTAT(0, 16, HINT2[P]);
}

// The text has no background, so callers clear rows 16 to 23 first.
void SHOWPLACE(int P) {
  PC::SETGCOLOR(3);
  CGAGRX::CENTERTEXT(16, FACT[P]);
}

} // namespace MK
