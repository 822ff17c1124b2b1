// A robot catching the man, the trap, and the store computer that ends the game.
#include "adventure/arux.h"
#include "graphics/minigrx.h"
#include "runtime/process.h"

namespace ARUX {

namespace {

// The store computer shows every section from the top of a cleared screen.
void SCREEN(int N) {
  SHOWTEXT(N, 0, 9, 10, true);
}

} // namespace

// GX and GY must still name the robot's room on entry, since they choose the text. The man is then
// put at the back door; items and robots already dealt with stay as they are.
void DOCAUGHT() {
  static const int16_t CAUGHT[7] = {0, 81, 163, 171, 211, 231, 241};
  int R = ROBOGRID[GY][GX];
  LOADTEXT(GGTT());
  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::BAR(0, 92, 319, 199);
  SHOWTEXT(CAUGHT[R], 92, 8, 15, false);
  ENTERESC();
  MINIGRX::SETCOLOR(9, 0);
  MINIGRX::CLS();
  MINIGRX::PRINT(0, 0, "You are standing outside the back door");
  MINIGRX::PRINT(0, 9, "of Ruxley's Department store. The door");
  MINIGRX::PRINT(0, 18, "is slowly closing! You rush to slip");
  MINIGRX::PRINT(0, 27, "inside before the door locks.");
  ENTERESC();
  GX = 4;
  GY = 7;
  MX = 280;
  MY = 50;
}

void DOTRAP() {
  // MOVEMAN negated MX to signal the trap, so -104 becomes 104 again. The man keeps that column in
  // room 1, 1, which has no way down to set off there.
  MX = int16_t(-MX);
  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::BAR(0, 92, 319, 199);
  SHOWTEXT(1310, 92, 8, 15, false);
  MINIGRX::SETCOLOR(9, 0);
  MINIGRX::CENTER(192, "Press ENTER to continue.");
  while (READ() != KENTER) {
  }
  GX = 1;
  GY = 1;
}

void DOCOMPUTER() {
  LOADTEXT("RUXEND.TXT");
  SCREEN(260);
  ENTERESC();
  for (;;) {
    SCREEN(270);
    T = GETINPUT2(20, 6);
    // An empty line is the way out: DONE stays false and DOUSE draws the room again.
    if (T.empty()) {
      SCREEN(280);
      ENTERESC();
      return;
    }
    MINIGRX::SETCOLOR(10, 0);
    MINIGRX::CLS();
    MINIGRX::PRINT(0, 0, PC::CONCAT("You typed ", T, "."));
    MINIGRX::PRINT(0, 9, "Is that correct?");
    if (YESNO()) break;
  }
  // Either spelling may stand anywhere in the answer, so "LIP RING" and "LIPRING" both pass in
  // version 1.
  if (PC::POS(PASSWORD[VER], T) == 0 && PC::POS(PASSWORD2[VER], T) == 0) {
    SCREEN(290);
    ENTERESC();
    return;
  }
  SCREEN(300);
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CENTER(45, PC::CONCAT(DEPTTEXT[VER], " DEPARTMENT"));
  ENTERESC();
  for (;;) {
    SCREEN(310);
    T = GETINPUT(20, 6, "");
    // The search runs the other way round: the answer is looked for in the joined words, so DAD
    // and POPPA pass as well as FATHER.
    if (PC::POS(T, "FATHERDADDYPOPPAPA") > 0) break;
    SCREEN(320);
    ENTERESC();
  }
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CLS();
  MINIGRX::PRINT(0, 0, "Gifts for under $5:");
  MINIGRX::SETCOLOR(10, 0);
  MINIGRX::PRINT(0, 18, GIFTS[VER][0]);
  for (int I = 1; I <= 3; I++) MINIGRX::PRINT(0, 54 + 9 * I, GIFTS[VER][I]);
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::PRINT(0, 45, "Gifts for over $5:");
  ENTERESC();
  SCREEN(340 + 10 * VER);
  ENTERESC();
  SCREEN(380);
  ENTERESC();
  SCREEN(390);
  ENTERESC();
  SCREEN(400);
  if (!YESNO()) PC::HALT(0);
  // DOUSE, MOVEMAN and DOMAZE each return on DONE, which brings control back to MAINBLOCK for a
  // new game.
  DONE = true;
}

} // namespace ARUX
