// The run of the puzzle: the opening screens, the choice of a puzzle by its number, the score, and
// the main block that repeats choose, focus and answer until the pupil quits.
#include "focus/cgagrx.h"
#include "focus/mk.h"
#include "runtime/graph.h"
#include "runtime/video.h"

namespace MK {

using CGAGRX::CENTERTEXT;
using CGAGRX::FILLBOX;
using CGAGRX::TEXTAT;

// MAINBLOCK opens the display, runs the opening screens once, then repeats rounds: PICKPUZZLE
// turns typed digits into an index, SOLVEPUZZLE plays it and SHOWTOTAL prints the score.
// LASTPUZZLE carries the choice into the next round, which suggests the number after it. The loop
// has no exit of its own; the program ends inside QUITCHECK.
int TOTAL = 0;
int LASTPUZZLE = -1;
int LEVEL = 6;

void OPENINGSCREENS() {
  LOADCBF("MKTITLE.CBF");
  PC::SETGCOLOR(3);
  CENTERTEXT(192, "Press ENTER to continue.");
  while (GETKEY() != KENTER) {
  }

  LOADCBF("MKFRAME.CBF");
  // The pictures come after the last LOADCBF, which uses PICSTORE as its read buffer and would
  // overwrite them.
  LOADPICS();
  PC::SETGCOLOR(0);
  // The ticks match DRAWFOCUS, whose arrow points at row 56 + 8 * level: level 6 gives row 104,
  // and tick 6 covers rows 103 and 104.
  for (int K = 0; K <= 6; K++) PC::GRECTANGLE(280, 55 + 8 * K, 288, 56 + 8 * K);
  PC::GRECTANGLE(288, 55, 289, 104);

  PC::SETGCOLOR(3);
  CENTERTEXT(0, "GLOBORAMA");
  CENTERTEXT(192, "Press ENTER to continue or ESC to quit.");
  TEXTAT(44, 44, "Welcome to");
  TEXTAT(44, 52, "\"Globorama.\"");
  TEXTAT(44, 68, "Does the world");
  TEXTAT(44, 76, "sometimes seem");
  TEXTAT(44, 84, "blurry to you?");
  WAITGO();

  FILLBOX(44, 44, 195, 151, 0);
  // A quit question turned down on the first page leaves the colour at 0.
  PC::SETGCOLOR(3);
  static const char *const PAGE2[12] = {"In \"Globorama,\"",   "we've",
                                        "purposely made the",  "pictures blurry.",
                                        "You can clear them,", "little by little,",
                                        "until you guess",     "what the pictures",
                                        "are. We've given",    "you hints to help",
                                        "you see more",        "clearly!"};
  for (int I = 0; I < 12; I++) TEXTAT(44, 44 + 8 * I, PAGE2[I]);
  WAITGO();

  FILLBOX(44, 44, 195, 151, 0);
  FILLBOX(0, 0, PC::MAXX, 7, 0);
  FILLBOX(0, 192, PC::MAXX, PC::MAXY, 0);
}

int PICKPUZZLE(int SUGGEST) {
  FILLBOX(0, 0, PC::MAXX, 33, 0);
  FILLBOX(0, 168, PC::MAXX, PC::MAXY, 0);
  PC::SETGCOLOR(3);
  TEXTAT(0, 184, "Type the number of the puzzle you want");
  TEXTAT(0, 192, "to solve (1-15).  Then press ENTER.");
  for (;;) {
    bool FRESH = true;
    int N = 0;
    for (;;) {
      PC::STR8 S = CGAGRX::NUMSTR(SUGGEST + 1);
      char K;
      do {
        // TEXTAT paints no background, so without this refill the old digits would show through
        // the new ones.
        FILLBOX(288, 192, 304, PC::MAXY, 3);
        PC::SETGCOLOR(0);
        TEXTAT(288, 192, S);
        K = GETKEY();
        if (K >= '0' && K <= '9' && S.length() < 2) {
          if (FRESH)
            S = K;
          else
            S += K;
          FRESH = false;
        } else if (K == KBACKSPACE && !S.empty()) {
          PC::DELETE(S, S.length(), 1);
        }
      } while (K != KENTER && K != KESC);
      int CODE = 0;
      PC::VAL(S, N, CODE);
      // An entry left empty fails in VAL and counts as 0, which keeps the inner loop asking.
      if (CODE != 0) N = 0;
      if (K == KESC) {
        QUITCHECK();
        // QUITCHECK returns only when quitting is turned down; 0 then discards the entry.
        N = 0;
      }
      if (N > 0 && !S.empty()) break;
    }
    FILLBOX(0, 168, PC::MAXX, 179, 0);
    if (N > 15) {
      PC::SETGCOLOR(2);
      CENTERTEXT(171, "There are only 15 puzzles to choose.");
      continue;
    }
    LASTPUZZLE = N - 1;
    return N - 1;
  }
}

void SHOWTOTAL() {
  FILLBOX(240, 150, 288, 157, 3);
  PC::SETGCOLOR(0);
  PC::STR12 N = CGAGRX::NUMSTR(TOTAL);
  PC::STR12 T;
  // Blanks pad the total to five characters so that it ends at a fixed column: 42 gets three.
  for (int I = N.length(); I < 5; I++) T += ' ';
  T += N;
  TEXTAT(248, 150, T);
}

void MAINBLOCK() {
  PC::INITGRAPH();
  OPENINGSCREENS();
  TOTAL = 0;
  LASTPUZZLE = -1;
  for (;;) {
    FILLBOX(44, 44, 195, 155, 0);
    FILLBOX(0, 8, PC::MAXX, 33, 0);
    // After puzzle 15, index 14, (14 + 1) % 15 wraps the suggestion to index 0, shown as 1.
    LASTPUZZLE = (LASTPUZZLE + 1) % PUZZLES;
    SOLVEPUZZLE(PICKPUZZLE(LASTPUZZLE));
    SHOWTOTAL();
    FILLBOX(0, 176, PC::MAXX, PC::MAXY, 0);
    PC::SETGCOLOR(3);
    TEXTAT(0, 184, "Do you want to solve another puzzle?");
    TEXTAT(0, 192, "Type Y or N, then press ENTER.");
    if (!YNBOX(296, 184, 'Y')) QUITCHECK();
  }
}

} // namespace MK
