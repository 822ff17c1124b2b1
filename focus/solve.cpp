// One puzzle: the picture sharpened step by step, each guess judged, the points of a right answer
// scored, and the place named when the pupil gives up.
#include "focus/cgagrx.h"
#include "focus/mk.h"
#include "runtime/graph.h"
#include "runtime/video.h"

namespace MK {

using CGAGRX::CENTERTEXT;
using CGAGRX::FILLBOX;
using CGAGRX::TEXTAT;

namespace {

const char *const TITLE = "In Which Country Can You Find This?";

bool IS(const PC::STR40 &A, char C) {
  return A.length() == 1 && A[1] == C;
}

// The picture is sharp: the pupil may still answer, or press -> once more to give up.
void ASKATSHARP() {
  FILLBOX(0, 168, PC::MAXX, PC::MAXY, 0);
  PC::SETGCOLOR(3);
  TEXTAT(0, 176, "Type your answer.  If you don't know");
  TEXTAT(0, 184, "what this picture is, press -> and");
  TEXTAT(0, 192, "find out!");
}

// A wrong answer costs nothing. False when the pupil gives up at the sharp picture.
bool WRONGANSWER(int P) {
  PC::GETIMAGE(0, 168, PC::MAXX, PC::MAXY, SCREENBUFF);
  FILLBOX(0, 168, PC::MAXX, PC::MAXY, 0);
  FILLBOX(0, 0, PC::MAXX, 33, 0);
  PC::SETGCOLOR(3);
  CENTERTEXT(0, "Sorry! That is not correct.");
  if (LEVEL > 0) {
    CENTERTEXT(16, "Focus the picture and try again!");
    CENTERTEXT(192, "Press ENTER to continue.");
    while (GETKEY() != KENTER) {
    }
    PC::SETGCOLOR(3);
    FILLBOX(0, 0, PC::MAXX, 33, 0);
    CENTERTEXT(0, TITLE);
    PC::PUTIMAGE(0, 168, SCREENBUFF);
    return true;
  }
  TEXTAT(0, 172, "Do you want to guess again? Y/N");
  TEXTAT(0, 192, "Type Y or N, then press ENTER.");
  if (YNBOX(256, 172, 'Y')) {
    FILLBOX(0, 0, PC::MAXX, 7, 0);
    PC::SETGCOLOR(3);
    CENTERTEXT(0, TITLE);
    PC::PUTIMAGE(0, 168, SCREENBUFF);
    return true;
  }
  FILLBOX(0, 168, PC::MAXX, PC::MAXY, 0);
  PC::SETGCOLOR(3);
  TEXTAT(0, 192, "Press ENTER to continue or ESC to quit.");
  FILLBOX(0, 0, PC::MAXX, 33, 0);
  SHOWPLACE(P);
  WAITGO();
  return false;
}

// The points left are scored; the pupil may then sharpen the picture to see it, for nothing.
void RIGHTANSWER(int P) {
  FILLBOX(0, 168, PC::MAXX, PC::MAXY, 0);
  FILLBOX(0, 0, PC::MAXX, 33, 0);
  PC::SETGCOLOR(3);
  TEXTAT(0, 0, "CONGRATULATIONS!  YOU SOLVED THE PUZZLE!");
  SHOWPLACE(P);
  TOTAL += LEVEL + 1;
  if (LEVEL > 0) {
    TEXTAT(0, 168, "Do you want to continue focusing the");
    TEXTAT(0, 176, "picture?");
    TEXTAT(0, 192, "Type Y or N, then ENTER.");
    if (YNBOX(72, 176, 'Y')) {
      FILLBOX(0, 168, PC::MAXX, PC::MAXY, 0);
      PC::SETGCOLOR(3);
      CENTERTEXT(192, "Press -> to focus or ESC to quit.");
      while (LEVEL > 0) {
        char K = GETKEY();
        if (K == KESC) break;
        if (K == KRIGHT) {
          LEVEL--;
          DRAWFOCUS(44, 44, LEVEL, P);
        }
      }
    } else {
      FILLBOX(0, 168, PC::MAXX, PC::MAXY, 0);
    }
  }
  FILLBOX(0, 176, PC::MAXX, PC::MAXY, 0);
  PC::SETGCOLOR(3);
}

// The pupil pressed -> at the sharp picture: the place is named, without points.
void GIVENUP(int P) {
  FILLBOX(0, 168, PC::MAXX, PC::MAXY, 0);
  FILLBOX(0, 0, PC::MAXX, 33, 0);
  PC::SETGCOLOR(3);
  CENTERTEXT(0, "This picture is focused.");
  SHOWPLACE(P);
  TEXTAT(0, 192, "Press ENTER to continue or ESC to quit.");
  WAITGO();
  FILLBOX(0, 168, PC::MAXX, PC::MAXY, 0);
}

} // namespace

void SOLVEPUZZLE(int P) {
  PC::SETGCOLOR(3);
  // PICKPUZZLE has already cleared these rows, which matters because text is drawn over whatever
  // is there.
  CENTERTEXT(0, TITLE);
  FILLBOX(0, 168, PC::MAXX, PC::MAXY, 0);
  PC::SETGCOLOR(3);
  TEXTAT(0, 168, "Press -> to focus.  Type your answer");
  TEXTAT(0, 176, "as soon as you can!  Type HINT for a");
  TEXTAT(0, 184, "clue, HELP for instructions, or QUIT");
  TEXTAT(0, 192, "to stop.");
  LEVEL = 6;
  DRAWFOCUS(44, 44, 6, P);
  for (;;) {
    PC::STR40 A = READGUESS();
    if (A.empty()) continue;
    // Commands must match the whole guess and are tested before the answer words. If the quit is
    // refused, the puzzle goes on at the same level.
    if (A == "QUIT" || IS(A, ESCGUESS)) {
      QUITCHECK();
    } else if (A == "HELP") {
      SHOWRULES();
    } else if (A == "HINT") {
      SHOWCLUE(P);
    } else if (IS(A, ARROWGUESS)) {
      // Tested before the step down, so LEVEL never leaves 0 to 6. Six presses reach the sharp
      // picture, and the seventh gives up.
      if (LEVEL == 0) {
        GIVENUP(P);
        return;
      }
      LEVEL--;
      DRAWFOCUS(44, 44, LEVEL, P);
      if (LEVEL == 0) ASKATSHARP();
    } else if (!GUESSRIGHT(P, A)) {
      // False means the pupil declined another guess; the place has been named and no points are
      // added.
      if (!WRONGANSWER(P)) return;
    } else {
      RIGHTANSWER(P);
      return;
    }
  }
}

} // namespace MK
