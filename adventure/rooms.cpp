// A room on the screen, the walking man under the one-letter commands, the jump, and the room loop
// of one game. Only the man's rectangle is redrawn as he moves: the screen under him is put back
// and the next frame drawn over it.
#include "adventure/arux.h"
#include "graphics/minigrx.h"
#include "input/keyboard.h"
#include "runtime/bioskeys.h"
#include "runtime/timer.h"
#include "suite/qbunit.h"

#include <string_view>

namespace ARUX {

namespace {

// The icon of item I.
void DRAWTHING(int I) {
  const ITEMPLACE &P = THINGAT[I];
  switch (I) {
  case 1:
    MINIGRX::PUTICON(P.X, P.Y, THING1BUFF);
    break;
  case 2:
    MINIGRX::PUTICON(P.X, P.Y, THING2BUFF);
    break;
  case 3:
    MINIGRX::PUTICON(P.X, P.Y, THING3BUFF);
    break;
  case 4:
    MINIGRX::PUTICON(P.X, P.Y, THING4BUFF);
    break;
  case 5:
    MINIGRX::PUTICON(P.X, P.Y, THING5BUFF);
    break;
  case 6:
    MINIGRX::PUTICON(P.X, P.Y, THING6BUFF);
    break;
  default:
    break;
  }
}

bool ONEOF(char K, std::string_view LIST) {
  return K != 0 && LIST.find(K) != std::string_view::npos;
}

void BLACKFROM(int Y) {
  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::BAR(0, Y, 319, 199);
}

} // namespace

// X and Y must later be given unchanged to PUTMAN. With X between 16 and 280 the strip runs from
// column 8 at the least to 311 at the most, so it stays on the screen.
void SAVEMAN(int X, int Y) {
  MINIGRX::FGETIMAGE(X - 8, Y, X + 31, Y + 31, MANBACK);
}

void PUTMAN(int X, int Y) {
  MINIGRX::FPUTIMAGE(X - 8, Y, MANBACK, 0);
}

void DRAWMAN(int FRAME, int X, int Y) {
  MINIGRX::PUTICON(X, Y, MANBUFF + FRAME * FRAMESIZE, FRAMESIZE);
}

void SHOWROOM() {
  KEYBOARD::CLEARKEYBUFF();
  LOADTEXT(GGTT());
  LOADGRAPHIC(GGLT(), 0, false);
  KEYBOARD::CLEARKEYBUFF();
  bool COMPUTERROOM = COMGRID[GY][GX] == VER + 1;
  if (COMPUTERROOM) {
    static const int16_t CX[4] = {64, 236, 221, 221};
    MINIGRX::PUTICON(CX[VER], 32, COMPBUFF);
  }
  if (TAKEGRID[GY][GX] != 0) DRAWTHING(TAKEGRID[GY][GX]);
  int R = ROBOGRID[GY][GX];
  if (R > 0) {
    // Saved before the robot is drawn, so that DOUSE can wipe the robot out by putting this area
    // back.
    MINIGRX::FGETIMAGE(120, 38, 199, 81, SMALLBUFF);
    // The icon's first two bytes place it: 6 and 40 would give the corner (136, 41).
    MINIGRX::PUTICON(160 - 4 * ROBOT[R][0], 81 - ROBOT[R][1], ROBOT[R]);
  }

  // The sections n, n.1 ... n.c in tenths.
  int N = ROOMTEXT();
  int C = COUNTINT(N);
  int LIST[10];
  int COUNT = 0;
  // COUNTINT gives one less than the number of matching headers, so 2 yields n, n.1 and n.2. The
  // limit of 9 keeps within LIST and out of the next whole section.
  for (int K = 0; K <= C && K <= 9; K++) LIST[COUNT++] = 10 * N + K;
  if (COUNT == 0) LIST[COUNT++] = 10 * N;
  // A man going down is last drawn at MY 66 and covers rows up to 97, so the text starts lower in
  // such a room.
  int SY = (EXITGRID[GY][GX] & WAYDOWN) ? 100 : 92;
  if (N == 20) {
    COUNT = VER == 1 ? 2 : 1;
    LIST[0] = 200;
    LIST[1] = 201;
  }
  if (N == 25) {
    COUNT = 1;
    LIST[0] = VER == 3 ? 251 : 250;
  }

  // Robot 3 switched off gives 903, section 90.3. A computer room goes on instead, to the text
  // about its computer.
  if (ROBOGRID[GY][GX] != STARTROBOGRID[GY][GX] && !COMPUTERROOM) {
    SHOWTEXT(900 + STARTROBOGRID[GY][GX], SY, 8, 15, false);
    SHOWCOMMANDLINE();
    return;
  }
  bool GUARDED = false;
  if (COMPUTERROOM) {
    if (VER == 1 && R > 0) {
      COUNT = 2;
      LIST[0] = 5000;
      LIST[1] = 5010;
      GUARDED = true;
    } else {
      COUNT = 1;
      LIST[0] = 990 + VER + 1;
    }
  }
  // A robot on guard or an item already taken cuts the text to its first section, without a pause.
  // GUARDED exempts version 1's computer room, which has two pages to show.
  if (!GUARDED && (R > 0 || TAKEGRID[GY][GX] != STARTTAKEGRID[GY][GX])) {
    SHOWTEXT(LIST[0], SY, 8, 15, false);
    SHOWCOMMANDLINE();
    return;
  }
  // The man stands in the picture while the pupil pages through. He is taken off again at the end,
  // or MOVEMAN would save him as part of the background.
  bool DRAWN = COUNT > 1;
  if (DRAWN) {
    SAVEMAN(MX, MY);
    DRAWMAN(WALKSEQ[MD][0], MX, MY);
  }
  for (int I = 0; I < COUNT; I++) {
    BLACKFROM(SY - 1);
    SHOWTEXT(LIST[I], SY, 8, 15, false);
    CONFIGST.PN = int16_t(LIST[0]);
    CONFIGST.SY = int16_t(SY);
    if (I < COUNT - 1) ENTERESC();
  }
  SHOWCOMMANDLINE();
  if (DRAWN) PUTMAN(MX, MY);
  KEYBOARD::CLEARKEYBUFF();
}

// The phases rise 22 pixels, stay level and fall 22, so MY ends at 50 again after 26 steps of 4,
// 104 pixels in all. Openings are not tested on the way: from a stand at 84 he lands at 188,
// beyond the way down, which ends at 184. The caller doubles SPEED back.
void DOJUMP(int &SPEED, int &OX, int &OY) {
  SPEED /= 2;
  int XI = MD == 1 ? -4 : 4;
  static const int FRAMES[3] = {11, 4, 11};
  static const int DY[3] = {-2, 0, 2};
  for (int PHASE = 0; PHASE < 3; PHASE++)
    for (int I = 0; I < FRAMES[PHASE]; I++) {
      PUTMAN(OX, OY);
      OX = MX;
      OY = MY;
      SAVEMAN(MX, MY);
      DRAWMAN(JUMPSEQ[MD][PHASE], MX, MY);
      MX = int16_t(MX + XI);
      MY = int16_t(MY + DY[PHASE]);
      PC::DELAY(SPEED);
      // The jump ends at the edge; MOVEMAN's door tests then take him to the next room or set him
      // back inside.
      if (MX < 16 || MX > 280) {
        MY = 50;
        return;
      }
    }
}

// Returns once the man has left, with GX, GY, MX and MY already set for the next room, or early
// when a robot is roused or DONE is set. LC is his motion: 0 standing, 1 right, 2 left, 3 going
// down, 4 climbing.
void MOVEMAN() {
  int SPEED = 80;
  SAVEMAN(MX, MY);
  int OX = -1, OY = 0, OS = 0, OD = 0;
  int LC = 0, STEP = 0;
  uint8_t B = EXITGRID[GY][GX];
  bool LEAVE = false, CLIMB = false;
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::BAR(264, 191, 319, 199);
  PC::DELAY(200);
  KEYBOARD::CLEARKEYBUFF();
  while (!LEAVE) {
    if (MX != OX || MY != OY || STEP != OS || MD != OD) {
      if (OX >= 0) PUTMAN(OX, OY);
      SAVEMAN(MX, MY);
      DRAWMAN(WALKSEQ[MD][STEP], MX, MY);
      OX = MX;
      OY = MY;
      OS = STEP;
      OD = MD;
    }
    // Going down or climbing, the man cannot be steered.
    if (LC >= 3) KEYBOARD::CLEARKEYBUFF();
    if (LC < 3 && PC::KEYPRESSED()) {
      char K = PC::UPCASE(READ());
      KEY = K;
      if (ONEOF(K, "IWZSJCTLRU") || K == KLEFT || K == KRIGHT) {
        char PK = K == KLEFT ? 27 : K == KRIGHT ? 26 : K;
        MINIGRX::SETCOLOR(0, 15);
        MINIGRX::PRINT(288, 192, std::string_view(&PK, 1));
      }
      // In a robot's room every move wakes the robot.
      bool MOVES = ONEOF(K, "WZSJCTLR") || K == KLEFT || K == KRIGHT;
      // DOMAZE finds the robot still on and calls DOCAUGHT. Even S and the turns count as moves;
      // I, T, U, ? and ESC do not.
      if (ROBOGRID[GY][GX] > 0 && MOVES) return;
      switch (K) {
      case 'W':
        SPEED = 80;
        LC = MD + 1;
        break;
      case 'Z':
        SPEED = 40;
        LC = MD + 1;
        break;
      case 'S':
        LC = 0;
        break;
      case 'J':
        DOJUMP(SPEED, OX, OY);
        SPEED *= 2;
        break;
      case 'C':
        // Only a wish: the climb starts when he stands between 60 and 80, now or later in this
        // room.
        if (B & WAYUP) CLIMB = true;
        break;
      case 'I':
      case 'T':
      case 'U':
      case '?':
      case KESC:
        // The man is taken off before the box saves the screen, and his background is saved anew
        // afterwards, as a taken item may have changed it. OS = -1 forces a redraw.
        PUTMAN(OX, OY);
        if (K == 'I')
          DOINV();
        else if (K == 'T')
          DOTAKE();
        else if (K == 'U')
          DOUSE();
        else if (K == '?')
          DOHELP();
        else
          ASKQUIT();
        SAVEMAN(OX, OY);
        OS = -1;
        if (K == 'U') {
          if (DONE) return;
          if (ROBOGRID[GY][GX] > 0 && !(OT == "\x1B")) return;
          KEY = KNONE;
        }
        break;
      case 'L':
      case KLEFT:
        MD = 1;
        LC = 0;
        break;
      case 'R':
      case KRIGHT:
        MD = 0;
        LC = 0;
        break;
      default:
        break;
      }
    }

    switch (LC) {
    case 1:
      MX = int16_t(MX + 4);
      break;
    case 2:
      MX = int16_t(MX - 4);
      break;
    case 3:
      MX = int16_t(MX - 4);
      MY = int16_t(MY + 2);
      break;
    case 4:
      MX = int16_t(MX + 5);
      MY = int16_t(MY - 3);
      break;
    default:
      break;
    }
    STEP = (STEP + 1) % 6;
    PC::DELAY(SPEED);
    if (LC == 0) STEP = 0;

    if (MX < 16) {
      if (B & LEFTDOOR) {
        LEAVE = true;
        MX = 280;
        GX = int16_t(GX - 1);
      } else {
        MX = 16;
      }
    }
    if (MX > 280) {
      if (B & RIGHTDOOR) {
        LEAVE = true;
        MX = 16;
        GX = int16_t(GX + 1);
      } else {
        MX = 280;
      }
    }
    // LC < 3 keeps a descent from starting over at 168 on each pass, and lets a climbing man cross
    // this stretch. From MY 50, nine steps of 2 reach 68 and end the descent.
    if (MX >= 96 && MX <= 184 && (B & WAYDOWN) && LC < 3) {
      LC = 3;
      SPEED = 80;
      MX = 168;
      MD = 1;
    }
    // The trap: a negative MX is the signal DOMAZE tests. A climbing man passes these columns too,
    // and LC < 3 spares him.
    if (MX >= 104 && MX <= 184 && GX == 2 && GY == 4 && LC < 3) {
      LEAVE = true;
      MX = int16_t(-MX);
    }
    if (LC == 3 && MY > 66) {
      LEAVE = true;
      GY = int16_t(GY + 1);
      MX = 24;
      MY = 50;
    }
    // Without LC != 4 he would be put back to 60 while still within 80. Sixteen steps of 3 take MY
    // from 50 to 2; he arrives above at 196, clear of the way down.
    if (MX >= 60 && MX <= 80 && CLIMB && LC != 4) {
      LC = 4;
      SPEED = 80;
      MX = 60;
      MD = 0;
    }
    if (LC == 4 && MY < 4) {
      LEAVE = true;
      GY = int16_t(GY - 1);
      MX = 196;
      MY = 50;
    }
  }
}

void DOMAZE() {
  for (;;) {
    // MOVEMAN may change GX and GY, so the robot test needs the room he started in. INTRO has
    // already drawn the first room, hence SHOWROOM comes last.
    int RX = GX, RY = GY;
    MOVEMAN();
    if (MX < 0) DOTRAP();
    if (DONE) return;
    if (ROBOGRID[RY][RX] > 0) DOCAUGHT();
    SHOWROOM();
  }
}

} // namespace ARUX
