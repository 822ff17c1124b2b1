// The dialog commands of a room: help, inventory, take and use. Each box saves the screen it
// covers and puts it back when it closes; while one is open dark grey shows black on a CGA
// display, so that the grey words stay readable on the white box.
#include "adventure/arux.h"
#include "graphics/minigrx.h"
#include "runtime/bioskeys.h"
#include "suite/qbunit.h"

namespace ARUX {

namespace {

// Robot r is switched off by item SWITCHOFF[r].
const int SWITCHOFF[7] = {0, 2, 5, 1, 6, 3, 4};

// The covered screen goes into BUFF, where LOADGRAPHIC also unpacks its pictures, so it can be put
// back only until the next box or picture is made.
void DIALOG(int X1, int Y1, int X2, int Y2) {
  MINIGRX::FGETIMAGE(X1, Y1, X2, Y2, MINIGRX::BUFF);
  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::BAR(X1, Y1, X2, Y2);
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::BAR(X1 + 2, Y1 + 2, X2 - 2, Y2 - 2);
  MINIGRX::SETCOLOR(4, 0);
  MINIGRX::RECTANGLE(X1 + 4, Y1 + 3, X2 - 4, Y2 - 4);
  MINIGRX::RECTANGLE(X1 + 5, Y1 + 3, X2 - 5, Y2 - 4);
}

// X1 and Y1 must be the corner given to DIALOG. Dark grey returns to the rooms' setting, undoing
// the SETTFRCOLOR(8, 0) each command makes before it opens its box.
void CLOSE(int X1, int Y1) {
  MINIGRX::FPUTIMAGE(X1, Y1, MINIGRX::BUFF, 0);
  MINIGRX::SETTFRCOLOR(8, 2);
}

void PRESSENTER(int Y) {
  MINIGRX::SETCOLOR(4, 15);
  MINIGRX::CENTER(Y, "Press ENTER to continue.");
}

void WAITENTERESC() {
  char K;
  do K = READ();
  while (K != KENTER && K != KESC);
}

void WAITENTER() {
  while (READ() != KENTER) {
  }
}

// Only WORD is put in capitals here, so ANSWER must already be in capitals. A match anywhere
// counts: "magn" is found in "THE MAGNET".
bool HOLDS(std::string_view ANSWER, std::string_view WORD) {
  return PC::POS(QBUNIT::UPLINE(WORD), ANSWER) > 0;
}

// At eight pixels a letter, a line of 30 letters from column 40 ends at 279, just inside the area
// that GETITEM clears (up to 281).
void TWOLINES(std::string_view A, std::string_view B) {
  MINIGRX::SETCOLOR(0, 15);
  MINIGRX::PRINT(40, 83, A);
  MINIGRX::PRINT(40, 93, B);
}

} // namespace

void DOHELP() {
  MINIGRX::SETTFRCOLOR(8, 0);
  DIALOG(0, 50, 319, 150);
  MINIGRX::SETCOLOR(0, 15);
  MINIGRX::PRINT(8, 55, "Here are the commands you may use:");
  MINIGRX::SETCOLOR(8, 15);
  static const char *const LINES[8] = {"W Walk             L turn left",
                                       "Z zip--walk fast!  \x1B turn left",
                                       "C climb            R turn right",
                                       "J jump             \x1A turn right",
                                       "S stop             U use",
                                       "T take             I inventory (list",
                                       "ESC quit             of what you have)",
                                       "                   ? read this list"};
  for (int I = 0; I < 8; I++) MINIGRX::PRINT(8, 65 + 9 * I, LINES[I]);
  PRESSENTER(138);
  WAITENTERESC();
  CLOSE(0, 50);
  KEY = KNONE;
}

void DOINV() {
  MINIGRX::SETTFRCOLOR(8, 0);
  DIALOG(40, 60, 279, 140);
  MINIGRX::SETCOLOR(0, 15);
  MINIGRX::PRINT(48, 65, "In your knapsack, you have:");
  PRESSENTER(127);
  MINIGRX::SETCOLOR(8, 15);
  int Y = 80;
  bool SECOND = false;
  for (int I = 1; I <= 6; I++) {
    if (!HAVETHING[I]) continue;
    PC::STR12 W = QBUNIT::UPLINE(LONGTT[I]);
    // Things fill the rows in pairs, the second one flush right. With marbles, radio and magnet
    // held, MARBLES goes to (56, 80), RADIO to 264 - 40 = 224 on the same row, and MAGNET starts
    // row 90.
    if (!SECOND) {
      MINIGRX::PRINT(56, Y, W);
    } else {
      MINIGRX::PRINT(264 - 8 * W.length(), Y, W);
      Y += 10;
    }
    SECOND = !SECOND;
  }
  WAITENTERESC();
  CLOSE(40, 60);
  KEY = KNONE;
}

// Returns with the box still open but its words wiped, so the caller can write a message there and
// must itself put the screen back. ESC is reported as the answer "\x1B".
PC::STR40 GETITEM(std::string_view P) {
  DIALOG(32, 78, 287, 122);
  MINIGRX::SETCOLOR(0, 15);
  MINIGRX::CENTER(85, P);
  PC::STR40 A = QBUNIT::INPUTXY(80, 105, 20, 1, 15, 1, "\x1B");
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::BAR(38, 82, 281, 118);
  return A;
}

void DOTAKE() {
  MINIGRX::SETTFRCOLOR(8, 0);
  PC::STR40 A = GETITEM("What would you like to take?");
  if (A == "\x1B") {
    CLOSE(32, 78);
    return;
  }
  int I = TAKEGRID[GY][GX];
  bool NAMED = HOLDS(A, TAKETEXT[I]);
  // The perfume may be asked for by its name.
  if (GY == 6 && GX == 4 && TAKEGRID[6][4] == 4 && HOLDS(A, AROMAS[VER])) NAMED = true;
  if (NAMED) {
    MINIGRX::SETCOLOR(0, 15);
    MINIGRX::PRINT(40, 83, PC::CONCAT("You pick up the ", LONGTT[I]));
    PC::STR12 L = QBUNIT::UPLINE(LONGTT[I]);
    MINIGRX::PRINT(40, 93,
                   L[L.length()] == 'S' ? "and put them in your knapsack."
                                        : "and put it in your knapsack.");
    PRESSENTER(110);
    WAITENTER();
    // The box has to go before the icon is blacked out. The marbles' bar covers rows 73 to 81 and
    // the box starts at row 78, so the other order would bring rows 78 to 81 of the icon back.
    MINIGRX::FPUTIMAGE(32, 78, MINIGRX::BUFF, 0);
    MINIGRX::SETCOLOR(0, 0);
    MINIGRX::BAR(THINGAT[I].X1, THINGAT[I].Y1, THINGAT[I].X2, THINGAT[I].Y2);
    HAVETHING[I] = true;
    TAKEGRID[GY][GX] = 0;
    MINIGRX::SETCOLOR(0, 0);
    // The text returns to the room's first section, even if a later page was showing. CONFIGST
    // belongs to this room: no room with an item has a robot or computer, so SHOWROOM reached the
    // loop that sets it.
    MINIGRX::BAR(0, CONFIGST.SY, 319, 199);
    SHOWTEXT(CONFIGST.PN, CONFIGST.SY, 8, 15, false);
    SHOWCOMMANDLINE();
  } else {
    int FOUND = 0;
    for (int J = 1; J <= 6; J++)
      if (HOLDS(A, TAKETEXT[J])) FOUND = J;
    MINIGRX::SETCOLOR(0, 15);
    if (FOUND > 0)
      MINIGRX::CENTER(83, HAVETHING[FOUND] ? "You already have that item."
                                           : "You can't get that item here.");
    else if (PC::POS("PINS", A) > 0)
      MINIGRX::CENTER(83, "You don't need them.");
    else
      TWOLINES("A security lock keeps you from", "taking it.");
    PRESSENTER(110);
    WAITENTER();
    MINIGRX::FPUTIMAGE(32, 78, MINIGRX::BUFF, 0);
  }
  KEY = KNONE;
  MINIGRX::SETTFRCOLOR(8, 2);
}

void DOUSE() {
  MINIGRX::SETTFRCOLOR(8, 0);
  T = GETITEM("What would you like to use?");
  // In version 1 the computer stands in robot 2's room, so that robot must be off first. OT is not
  // set on this path; MOVEMAN reads it only while a robot is on.
  if (PC::POS("COMPUTER", T) > 0 && COMGRID[GY][GX] == VER + 1 && ROBOGRID[GY][GX] == 0) {
    // The room is drawn again in its own colours: dark grey is not black outside the box.
    MINIGRX::SETTFRCOLOR(8, 2);
    DOCOMPUTER();
    if (DONE) return;
    SHOWROOM();
    LOADTEXT(GGTT());
    return;
  }
  bool F = false;
  for (int I = 1; I <= 6; I++)
    if (HAVETHING[I] && HOLDS(T, TAKETEXT[I])) F = true;
  // Stored before the ESC test, because MOVEMAN looks at OT to tell a cancelled box, which leaves
  // the robot asleep, from a wrong answer.
  OT = T;
  if (T == "\x1B") {
    CLOSE(32, 78);
    return;
  }
  int R = ROBOGRID[GY][GX];
  bool UC = R > 0 && HOLDS(T, TAKETEXT[SWITCHOFF[R]]) && HAVETHING[SWITCHOFF[R]];
  if (!UC) {
    if (F)
      TWOLINES("You use it, but nothing", "happens.");
    else
      TWOLINES("You do not have that item in", "your knapsack.");
    PRESSENTER(110);
    WAITENTER();
  }
  // The box shares rows 78 to 81 with the robot's area, so it is closed first; closed later, it
  // would bring the robot's lowest rows back.
  CLOSE(32, 78);
  if (!UC) return;

  MINIGRX::FPUTIMAGE(120, 38, SMALLBUFF, 0);
  // Sections in tenths, by robot: 82 is section 8.2, in the room with text number 8.
  static const int16_t OFF[7] = {0, 82, 165, 172, 212, 232, 242};
  int N = OFF[R];
  if (R == 1 && VER == 0) N = 83;
  HAVETHING[SWITCHOFF[R]] = false;
  if (R == 6 && VER == 2) {
    LOADTEXT("RUXROOM2.TXT");
    MINIGRX::SETCOLOR(0, 0);
    MINIGRX::BAR(0, 92, 319, 199);
    SHOWTEXT(242, 92, 8, 15, false);
    ENTERESC();
    N = 243;
  }
  LOADTEXT(GGTT());
  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::BAR(0, 92, 319, 199);
  SHOWTEXT(N, 92, 8, 15, false);
  SHOWCOMMANDLINE();
  // MOVEMAN and DOMAZE both test this cell after the command; at 0 the walk goes on and the pupil
  // is not caught.
  ROBOGRID[GY][GX] = 0;
}

} // namespace ARUX
