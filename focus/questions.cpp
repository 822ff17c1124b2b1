// What every screen shares: the key reader, the Y/N box, the quit question, and the wait for
// ENTER (ESC asks the quit question).
#include "focus/cgagrx.h"
#include "focus/mk.h"
#include "runtime/bioskeys.h"
#include "runtime/graph.h"
#include "runtime/process.h"
#include "runtime/video.h"

namespace MK {

using CGAGRX::FILLBOX;
using CGAGRX::TEXTAT;

// Both halves of an extended key are taken, so that its scan code never reads as a character.
char GETKEY() {
  char K = PC::READKEY();
  if (K == 0) return PC::EXTENDEDCODE(PC::READKEY());
  return K;
}

bool YNBOX(int X, int Y, char D) {
  char L = D;
  char K;
  do {
    FILLBOX(X, Y, X + 23, Y + 7, 3);
    PC::SETGCOLOR(0);
    TEXTAT(X + 8, Y, std::string_view(&L, 1));
    K = GETKEY();
    if (!PC::ISEXTENDED(K)) K = PC::UPCASE(K);
    if (K == 'Y' || K == 'N') L = K;
  } while (K != KENTER);
  return L == 'Y';
}

void QUITCHECK() {
  PC::GETIMAGE(0, 168, PC::MAXX, PC::MAXY, SCREENBUFF);
  FILLBOX(0, 168, PC::MAXX, PC::MAXY, 0);
  PC::SETGCOLOR(3);
  TEXTAT(0, 184, "Are you sure you want to quit?");
  TEXTAT(0, 192, "Type Y or N, then press ENTER.");
  if (YNBOX(248, 183, 'N')) {
    PC::CLOSEGRAPH();
    PC::HALT(0);
  }
  // The strip is restored but the drawing colour stays 0 from YNBOX, so callers set their own
  // before drawing.
  PC::PUTIMAGE(0, 168, SCREENBUFF);
}

void WAITGO() {
  for (;;) {
    char K = GETKEY();
    if (K == KENTER) return;
    if (K == KESC) QUITCHECK();
  }
}

} // namespace MK
