// The puzzles game's visit: the start menu or the name question, then one node after another with
// its prompt until the pupil leaves for the database or the story ends.
#include "states/game.h"

#include "graphics/minigrx.h"
#include "input/keyboard.h"
#include "states/kivad.h"
#include "suite/qbunit.h"

#include <cmath>

namespace KIV {

PC::STR12 NAME;
PC::STR40 STATE;
PC::STR12 FRIEND;
double N = 1;
bool COMPLETED[4];
int NUMCOMS = -1;

const char *const FRIENDS[4] = {"Bianca", "Carlos", "Robin", "Violet"};

namespace {

const char *const STORYFILE = "KIVStory.TXT";
const char *const SCENEFILE = "KIVScene.PAK";
constexpr std::string_view FRIENDKEYS = "BCRV";

// For one visit: the node whose text was shown last, and the node left for the detour to the
// database (node 51), where node 99 comes back to.
double SAVEN, OLDN;

// The whole part of the node number, which the fixed nodes are recognised by.
bool ISNODE(double NODE, int FIXED) {
  return std::trunc(NODE) == FIXED;
}

// Kinds 1, 3 and 6: the next node stands in command line 1 from its character 8.
double FIXEDNEXT() {
  return NODENUMBER(PC::COPY(COMMAND(1), 8, 255));
}

// A story that cannot be followed (an empty file, a node no header carries, a prompt of no known
// kind) sends the pupil back to the database; the game is left where it was.
void STORYFAULT() {
  DRAWBASE();
  MINIGRX::CENTER(179, "The story file cannot be used.");
  MINIGRX::CENTER(188, "Press ENTER to go to the database.");
  while (READKEYS() != KENTER) {
  }
  KEY = KESC;
}

// Kinds 2 and 4: an answer that no rule takes is asked for again. ESC keeps the last real answer.
void ANSWER() {
  for (;;) {
    PC::STR40 A = GETINPUT(30, std::string_view(&KESC, 1));
    if (A == std::string_view(&KESC, 1)) {
      KEY = KESC;
      return;
    }
    STATE = A;
    if (MATCHRULE(STATE) >= 0) {
      KEY = KENTER;
      N = GETNEXT(STATE);
      return;
    }
  }
}

// Kind 5: "Type (B)ianca, (C)arlos, (R)obin, or" and "(V)iolet, then ENTER. ESC quits."
void CHOOSEFRIEND() {
  PC::STR80 L1 = "Type ";
  for (int I = 0; I < 3; I++) {
    PC::STR12 F = FRIENDS[I];
    L1 += PC::CONCAT("(", PC::COPY(F, 1, 1), ")");
    L1 += PC::CONCAT(PC::COPY(F, 2, 255), ", ");
  }
  L1 += "or";
  PC::STR12 V = FRIENDS[3];
  PC::STR80 L2 = PC::CONCAT("(", PC::COPY(V, 1, 1), ")");
  L2 += PC::CONCAT(PC::COPY(V, 2, 255), ", then ENTER. ESC quits.");
  MINIGRX::PRINT(8, 179, L1);
  MINIGRX::PRINT(8, 188, L2);
  PC::STR40 A;
  int F;
  do {
    A = GETINPUT(1, std::string_view(&KESC, 1));
    F = A.length() == 1 ? PC::POS(A, FRIENDKEYS) : 0;
  } while (F == 0 && A != std::string_view(&KESC, 1));
  KEY = A[1];
  if (KEY == KESC) return;
  N = 10 * F + 1;
  FRIEND = FRIENDS[F - 1];
}

// "Do you want to go to the database? Y/N" after ESC at a prompt; N puts the screen back and asks
// the same prompt again.
void ASKDATABASE() {
  while (KEY == KESC) {
    MINIGRX::HIDEPAGE(0);
    MINIGRX::SETCOLOR(15, 0);
    MINIGRX::CLS();
    MINIGRX::PRINT(0, 0, "Do you want to go to the database? Y/N");
    DRAWBASE();
    if (YESNO2()) return;
    MINIGRX::SHOWPAGE(0);
    KEY = KNONE;
    DOPROMPT();
  }
}

void ASKNAME() {
  do {
    CLS3();
    MINIGRX::PRINT(0, 0, "What is your name?");
    DRAWBASE();
    MINIGRX::CENTER(184, "Type your name, then press ENTER.");
    NAME = GETINPUT(12, "");
    CLS2();
    MINIGRX::PRINT(0, 0, PC::CONCAT("Your name is ", NAME, "."));
    MINIGRX::PRINT(0, 9, "Is this correct? (Y/N)");
  } while (!YESNO2());
  N = 1;
}

bool ALLCOMPLETED() {
  return COMPLETED[0] && COMPLETED[1] && COMPLETED[2] && COMPLETED[3];
}

// One node: shown, its prompt answered. False when the story cannot go on.
bool PLAYNODE() {
  int H = FINDNODE(N);
  if (H < 0) return false;
  LOADCOMMANDS(H);
  SAVEN = N;
  if (PROMPTKIND() == '3') {
    int D = COMMAND(2)[2] - '0';
    // A puzzle digit outside 0-3 stands for no puzzle.
    if (D >= 0 && D <= 3) COMPLETED[D] = true;
    if (ALLCOMPLETED()) {
      N = 52;
      if (FINDNODE(N) < 0) return false;
    }
  }
  if (!ISNODE(N, 54)) {
    SHOWTEXT(N, 0, 9, 15, 3);
  } else {
    LOADGRAPHIC(SCENEFILE);
    MINIGRX::SETCOLOR(0, 0);
    MINIGRX::BAR(0, 154, 319, 199);
    DRAWBASE();
    // Two rows fit under the picture, above the base bar.
    SHOWTEXT(N, 156, 9, 15, 255);
  }
  char K = PROMPTKIND();
  if (K < '1' || K > '6') return false;
  DOPROMPT();
  ASKDATABASE();
  if (ISNODE(SAVEN, 54)) {
    MINIGRX::SETCOLOR(15, 0);
    MINIGRX::CLS();
    DRAWBASE();
  }
  if (ISNODE(N, 51)) OLDN = SAVEN;
  return true;
}

} // namespace

void RESETGAME() {
  for (bool &C : COMPLETED) C = false;
  FRIEND = "your friend";
  N = 1;
}

void DOPROMPT() {
  KEYBOARD::CLEARKEYBUFF();
  MINIGRX::SETCOLOR(0, 7);
  switch (PROMPTKIND()) {
  case '1':
    MINIGRX::CENTER(179, "Press ENTER to continue or");
    MINIGRX::CENTER(188, "ESC for the Database.");
    WAITEE();
    if (KEY == KENTER) N = FIXEDNEXT();
    break;
  case '2':
    MINIGRX::PRINT(8, 179, "Type the name of the state, then");
    MINIGRX::PRINT(8, 188, "press ENTER. Press ESC for Database.");
    ANSWER();
    break;
  case '3':
    MINIGRX::PRINT(8, 179, "Press ENTER if you want to solve");
    MINIGRX::PRINT(8, 188, "another puzzle or ESC to quit.");
    WAITEE();
    if (KEY == KENTER) N = FIXEDNEXT();
    break;
  case '4':
    MINIGRX::PRINT(8, 179, "Type the answer, then press");
    MINIGRX::PRINT(8, 188, "ENTER. Press ESC for Database.");
    ANSWER();
    break;
  case '5':
    CHOOSEFRIEND();
    break;
  case '6':
    MINIGRX::CENTER(184, "Press ENTER to continue.");
    do KEY = READKEYS();
    while (KEY != KENTER);
    N = FIXEDNEXT();
    break;
  }
}

void DOGAME() {
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CLS();
  LOADTEXT(STORYFILE);
  DRAWBASE();
  if (NUMLINES < 0) {
    STORYFAULT();
    MINIGRX::SETCOLOR(0, 0);
    MINIGRX::BAR(0, 0, 319, 172);
    return;
  }
  if (!NAME.empty()) {
    MINIGRX::PRINT(8, 179, "Use the arrow keys to choose, then");
    MINIGRX::PRINT(8, 188, "press ENTER.  Press ESC to quit.");
    QBUNIT::MTEXT[0] = " Unionara Puzzles ";
    QBUNIT::MTEXT[1] = "Start from the beginning";
    QBUNIT::MTEXT[2] = "Return to last puzzle";
    QBUNIT::MENU(160, 55, 2, std::string_view(&KESC, 1), KEY, S, true, false);
    if (KEY == KESC) return;
    if (S == 1) RESETGAME();
    CLS3();
  }
  if (NAME.empty()) ASKNAME();
  // A visit that reaches node 99 without the detour comes back to where it started.
  OLDN = N;
  do {
    if (!PLAYNODE()) {
      STORYFAULT();
      break;
    }
  } while (KEY != KESC && std::trunc(N) <= 97);
  if (ISNODE(N, 98)) {
    RESETGAME();
    NAME = "";
  }
  if (ISNODE(N, 99)) N = OLDN;
  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::BAR(0, 0, 319, 172);
}

} // namespace KIV
