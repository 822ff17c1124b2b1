// QBG, the Guide: the suite's launcher. A picture with six zones over which the pupil moves the
// Hand to read about the programs and start one, read the letters and the credits, learn
// to steer the Hand, read notes for teachers, or leave. The Guide starts no program itself: it
// ends with an exit code (0 leave, 2 + d the program of launch digit d) that the batch file reads.
#pragma once

#include "input/keyboard.h"
#include "runtime/dosfile.h"
#include "runtime/pstring.h"

#include <cstdint>
#include <string_view>

namespace QBG {

// The Hand's top-left pixel, kept within 0-292 across and 0-188 down by the Hand routines.
extern int16_t HX, HY;
// The pupil steers with the mouse; otherwise with the arrow keys.
extern bool USEMOUSE;
// The last key or button the input routines read: 13 ENTER or the left button, 27 ESC or the
// right button, '?' help, 255 nothing read yet; extended keys as scan code + 128.
extern char KEY;
// The launch digit of the reading page shown last, and the menu item chosen under it (-1: ESC).
extern int16_t PAGE;
extern int16_t HS;
// The error position of number conversions; never examined.
extern int ERR;
// The picture and the text file now in memory.
extern PC::STR12 CURGRAPHIC, CURTEXT;
// The packed picture read last, and how many of its bytes were read.
constexpr int HPTRSIZE = 32000;
extern uint8_t *HPTR;
extern int HPTRLEN;
// The text file in memory: 11 header lines, at most 200 body lines of 40 characters, and the
// index of the last body line (-1 for an empty body).
constexpr int MAXHEADER = 11;
constexpr int MAXLINES = 200;
extern PC::STR80 CLINE[MAXHEADER];
extern PC::STR40 TLINES[MAXLINES];
extern int16_t NUMLINES;
// Scratch for a chooser's item list.
extern PC::STR255 T;
extern PC::DOSFILE XFILE, TFILE;

// The zones of the Guide picture (left, top, right, bottom, all inclusive), by number; HITTEST
// gives -1 outside them.
enum : int { ZPROGRAMS, ZLETTERS, ZCREDITS, ZCOMPUTER, ZTUTORIAL, ZLEAVE, ZONES };
extern const int16_t ZX1[ZONES], ZY1[ZONES], ZX2[ZONES], ZY2[ZONES];
// The Hand is on the Guide picture; SAYZONE then tells the host's screen reading the zone it is in.
extern bool ONGUIDE;
void SAYZONE();

// The key codes the Guide reads (KEYBOARD's).
using KEYBOARD::KDOWN;
using KEYBOARD::KEND;
using KEYBOARD::KENTER;
using KEYBOARD::KESC;
using KEYBOARD::KHOME;
using KEYBOARD::KLEFT;
using KEYBOARD::KNONE;
using KEYBOARD::KPGDN;
using KEYBOARD::KPGUP;
using KEYBOARD::KRIGHT;
using KEYBOARD::KUP;

// Start-up and ending.
[[noreturn]] void MAINBLOCK();
void INITIALIZE();
void SHOWTITLE();
[[noreturn]] void STARTPROGRAM(int N);
void ENTERESC();

// The loaders; both skip the disk when the file asked for is the one in memory.
void LOADGRAPHIC(PC::STR12 FNAME);
void LOADTEXT(PC::STR12 FNAME);
void DISKCHECK(std::string_view FNAME);
bool SAMENAME(std::string_view A, std::string_view B);

// The main loop and the Hand.
[[noreturn]] void DOGUIDE();
void ASKMOUSE();
int HITTEST();
void READPOSITION();
void MOVEMOUSE();
void MOVEKEYBOARD(PC::STR40 ECODE, PC::STR40 BLOCKCODE);
void DOMOVE(PC::STR40 BLOCKCODE);

// The reading pages.
void DOREADME(PC::STR12 FNAME, int START);
void DOPROGS();
void DOLETTERS();
// The first body line that heads a page with launch digit D; -1 when no page carries it.
int FINDPAGE(int D);

// The choosers: the index of the chosen item, or -1 after ESC or the right button.
int VERTICALSELECT(int X, int Y, int SKIP, int IC, int TC, PC::STR255 FT);
int HORIZSELECT(int X, int Y, int IC, int TC, PC::STR255 FT, int START);

void DOHAND();
void DOCOMPUTERSTUFF();

} // namespace QBG
