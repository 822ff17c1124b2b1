// ARUX, the department-store adventure. A pupil steers a small walking man through the 25 rooms
// of a department store after closing time, picks up six things, uses them to switch off six guard
// robots, keeps out of the trap, and reaches the store computer of the game's version, which ends
// the game with the offer to play again.
//
// The store is a grid of rooms [GY][GX]: GY the floor row 1 (top) to 7 (the ground floor, which
// the rooms' signs call floor 1), GX the column 1 to 5; row 0, row 8, column 0 and column 6 hold
// no room, so a move never leaves the grid.
#pragma once

#include "input/keyboard.h"
#include "runtime/dosfile.h"
#include "runtime/pstring.h"

#include <cstdint>
#include <string_view>

namespace ARUX {

using GRIDTYPE = uint8_t[9][7];

// Exit bits of EXITGRID.
constexpr uint8_t LEFTDOOR = 1, RIGHTDOOR = 2, WAYDOWN = 4, WAYUP = 8;

// Fixed at build time: the room's picture number, its exits, the item and the robot in it at the
// start of a game, and the version + 1 whose store computer stands there.
extern const GRIDTYPE GRAPHGRID, EXITGRID, STARTTAKEGRID, STARTROBOGRID, COMGRID;
// The working copies of one game: a cell becomes 0 when its item is taken, its robot switched off.
extern GRIDTYPE TAKEGRID, ROBOGRID;
// The room's text number (its section in the room files) by picture number 1..25.
extern const int16_t ROOMCONVERT[26];

// Items 1..6. TAKETEXT is the word a typed answer must hold (entry 0 matches nothing), LONGTT
// the name the screens show.
extern const PC::STR12 TAKETEXT[7];
extern const PC::STR12 LONGTT[7];
extern bool HAVETHING[7];
// Where each item's icon is drawn, and the bar that covers it once taken.
struct ITEMPLACE {
  int16_t X, Y, X1, Y1, X2, Y2;
};
extern const ITEMPLACE THINGAT[7];

// The game's version 0..3: the present to buy, its department, the perfume's name.
extern int16_t VER;
extern const PC::STR20 PRESTEXT[4], DEPTTEXT[4], AROMAS[4];
// The store computer's password per version, with and without its blank.
extern const PC::STR12 PASSWORD[4], PASSWORD2[4];
// Per version: the present (under five dollars), then three gifts over five dollars.
extern const char *const GIFTS[4][4];

// The room and the man: his picture's top-left corner (MY 50 on a floor), MD 0 facing right and
// 1 facing left.
extern int16_t GX, GY;
extern int16_t MX, MY, MD;
// Sixteen frames of 200 bytes: 11-15 face right, 0-4 face left, 8-10 and 5-7 the jumps.
constexpr int FRAMESIZE = 200;
extern uint8_t MANBUFF[16 * FRAMESIZE];
extern const uint8_t WALKSEQ[2][6];
extern const uint8_t JUMPSEQ[2][3];
// The screen under the man, (MX-8, MY) - (MX+31, MY+31), kept apart from BUFF so that a quit
// question (which copies the whole screen into BUFF) cannot spoil it.
extern uint8_t MANBACK[1024];
// The screen under a room's robot, (120, 38) - (199, 81).
extern uint8_t SMALLBUFF[2048];

// The icons of the six things, the computer and the six robots.
extern uint8_t THING1BUFF[59], THING2BUFF[91], THING3BUFF[111], THING4BUFF[171], THING5BUFF[223],
    THING6BUFF[83];
extern uint8_t COMPBUFF[253];
extern uint8_t ROBOT[7][512];

// The game ended at the store computer and the pupil asked to play again.
extern bool DONE;
// The pupil's name and the gift bought in an earlier game, for the text templates.
extern PC::STR12 NAME;
extern PC::STR20 WGIFT;
// Section numbers are held in tenths: 8.3 is 83, 500 is 5000.
struct CONFIGREC {
  int16_t PN; // the first section shown for the room, in tenths
  int16_t SY; // the row it was shown at
};
extern CONFIGREC CONFIGST;
// The last key read; 255 when none is pending.
extern char KEY;
// The last text typed at a question, and the last answer of the use box.
extern PC::STR40 T, OT;

// The text file in memory: at most 310 lines of 40 characters, NUMLINES the index of the last
// line (-1 for an empty file), CURTEXT its name.
constexpr int MAXLINES = 310;
extern PC::STR40 TLINES[MAXLINES];
extern int16_t NUMLINES;
extern PC::STR12 CURTEXT;
// The prompts under an input box; a "/" splits one into two lines.
extern const PC::STR80 PROMPT[7];

// The packed picture load buffer, reserved once.
constexpr int HPTRSIZE = 32000;
extern uint8_t *HPTR;

// Key codes as the adventure reads them (READ): an extended key is its scan code + 128.
using KEYBOARD::KENTER, KEYBOARD::KESC, KEYBOARD::KNONE, KEYBOARD::KLEFT, KEYBOARD::KRIGHT;

// Start-up, one game, the loaders (state.cpp).
[[noreturn]] void MAINBLOCK();
void INITIALIZE();
void LOADICON(std::string_view INAME, uint8_t *BPTR, int SIZE);
template <int N> void LOADICON(std::string_view INAME, uint8_t (&ICONBUFF)[N]) {
  LOADICON(INAME, ICONBUFF, N);
}
void DISKCHECK(std::string_view FNAME);
void LOADGRAPHIC(std::string_view FNAME, int D, bool AFTERCLS);
PC::STR12 GGLT();
PC::STR12 GGTT();
void SHOWCOMMANDLINE();
// The room's text number.
int ROOMTEXT();
// A key as the adventure reads it: an extended key is its scan code + 128.
char READ();

// The texts (texts.cpp).
void LOADTEXT(std::string_view FNAME);
void SHOWTEXT(int N, int START, int SKIP, int C, bool DOCLS);
PC::STR255 WINDOW(int Y, std::string_view S);
PC::STR80 FIX(std::string_view S);
PC::STR80 REPLACE(std::string_view S, std::string_view SF, std::string_view RW);
int COUNTINT(int N);
// The number S in tenths, truncated (2.15 is 21); 0 when S is not entirely a number.
int INVAL(std::string_view S);
// The line that heads section N (in tenths); -1 when the text has none.
int FINDSECTION(int N);

// The questions at the foot of the screen (questions.cpp).
void ENTERESC();
bool YESNO();
PC::STR40 GETINPUT(int L, int P, std::string_view EXSTR);
PC::STR40 GETINPUT2(int L, int P);
void ASKQUIT();
void INTRO();

// The commands of the room (commands.cpp).
void DOHELP();
void DOINV();
PC::STR40 GETITEM(std::string_view P);
void DOTAKE();
void DOUSE();

// Robots, the trap and the store computer (ending.cpp).
void DOCAUGHT();
void DOTRAP();
void DOCOMPUTER();

// The room and the walking man (rooms.cpp).
void SHOWROOM();
void MOVEMAN();
void DOJUMP(int &SPEED, int &OX, int &OY);
void DOMAZE();
void SAVEMAN(int X, int Y);
void PUTMAN(int X, int Y);
void DRAWMAN(int FRAME, int X, int Y);

} // namespace ARUX
