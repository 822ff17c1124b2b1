// VS, the detective mystery (main module ZPLIRKO). Three parts the pupil visits in any order: a
// story to read, a scene searched with a magnifying glass for clues, and seven questions; six
// deductions and a final one solve the case. The program ends with exit code 0, in text mode.
#pragma once

#include "input/keyboard.h"
#include "runtime/dosfile.h"
#include "runtime/pstring.h"

#include <cstdint>
#include <string_view>

namespace ZPLIRKO {

// The states: which screen runs next.
constexpr int16_t STORY = 0;
constexpr int16_t QUEST = 1;
constexpr int16_t PICTURE = 2;
constexpr int16_t INTRO = 3;
constexpr int16_t DONE = 255;
extern int16_t NEXT;

// The magnifying glass's top-left pixel, kept within 0-284 across and 0-144 down.
extern int16_t HX, HY;
constexpr int16_t MAXHX = 284, MAXHY = 144;
// The pupil steers the glass with the mouse; every other screen is steered by keys.
extern bool USEMOUSE;
// The last key read, upper-cased by most screens. 255: an extended key, which no screen takes.
extern char KEY;
// The pupil wants the typing click of the question screens.
extern bool SOUNDFLAG;
// The detective's name.
extern PC::STR12 NAME;
// Lines 1-4 of "VSInfo.TXT": the two title lines and the two lines of the story's menu item.
extern PC::STR40 INFO[4];
// The question state: the six were found correct, no question answered yet in this run, no wrong
// final answer given, and the answer chosen for each question (-1 unanswered).
extern bool DAC, FQ, FIRSTTRY;
constexpr int QUESTIONS = 7;
extern int16_t QANSWRS[QUESTIONS];
// The number-conversion error position; never examined.
extern int ERR;

// The text file in memory: at most 200 lines of 40 characters, the index of the last (-1 when
// empty), and the file's name.
constexpr int MAXLINES = 200;
extern PC::STR40 TLINES[MAXLINES];
extern int16_t NUMLINES;
extern PC::STR12 CURTEXT;
// The packed picture read last, how many of its bytes were read, and its name.
constexpr int HPTRSIZE = 32000;
extern uint8_t *HPTR;
extern int HPTRLEN;
extern PC::STR12 CURGRAPHIC;
extern PC::DOSFILE XFILE, TFILE;

// The scene's clue zones (left, top, right, bottom of the glass's corner, all inclusive, then the
// clue number) and the clues' three lines each; NUMZONES and NUMCLUES index the last read.
constexpr int MAXZONES = 16;
constexpr int MAXCLUES = 16;
struct ZONE {
  int16_t X1, Y1, X2, Y2, CLUE;
};
extern ZONE ZONES[MAXZONES];
extern int16_t NUMZONES;
extern PC::STR40 CLUES[MAXCLUES][3];
extern int16_t NUMCLUES;

// The key codes the program reads (KEYBOARD's); 255 is also what a plain read makes of an
// extended key.
using KEYBOARD::KDOWN;
using KEYBOARD::KEND;
using KEYBOARD::KENTER;
using KEYBOARD::KESC;
using KEYBOARD::KHOME;
using KEYBOARD::KLEFT;
using KEYBOARD::KPGDN;
using KEYBOARD::KPGUP;
using KEYBOARD::KRIGHT;
using KEYBOARD::KUP;
constexpr char KEXTENDED = KEYBOARD::KNONE;

// Start-up, the state loop and the ways out.
[[noreturn]] void MAINBLOCK();
void INITIALIZE();
void STATELOOP();
void GETNEXT(char K);
void SBAR(int Y);
void ASKQUIT();
// One key of the run time's plain read, upper-cased: both halves of an extended key are taken and
// it comes back as 255, so that its scan code is never taken for a letter.
char READPLAIN();
// Plain reads until ENTER.
void WAITENTER();
// Plain reads until Y or N; true for Y.
bool ASKYN();

// The loaders. Pictures and texts skip the disk when the same file (in any letter case) is asked
// for again; the info, zones and clues are read once, at start-up.
void DISKCHECK(std::string_view FNAME);
bool SAMENAME(std::string_view A, std::string_view B);
void LOADGRAPHIC(PC::STR12 FNAME);
void LOADTEXT(PC::STR12 FNAME, int MAXREAD = MAXLINES);
void LOADINFO(PC::STR12 FNAME);
void LOADZONES(PC::STR12 FNAME);
void LOADCLUES(PC::STR12 FNAME);
// Line I of the text file in memory; empty outside the lines read.
PC::STR40 LINEAT(int I);

// The title, the start-up questions, the introduction menu and the name.
void SHOWTITLE();
void ASKMOUSE();
void ASKSOUND();
void DOINTRO();
void DOINSTRUCT();
void GETNAME();

// The story.
void DOSTORY();

// The magnifying glass and the picture.
void READPOSITION();
void MOVEMOUSE();
void MOVEKEYBOARD(PC::STR40 ECODE);
void DOMOVE();
// The clue under the glass's corner (a later zone wins), or -1 when there is none.
int ZONECLUE();
void SHOWPROMPT();
void DOPICTURE();

// The questions and the ending. NQ is the question being asked (255: all seven answered).
extern int16_t NQ;
void CLICKPRINT(int X, int Y, std::string_view S);
int FNQ();
void SHOWANSWRS();
void SHOWQUEST();
void SHOWQUEST2(int Q);
void GETANSWR();
bool ALLCORRECT();
void DOWRONG1();
void DOWRONG2();
void DOGOOD();
void DOQUEST();
void DOSOLVED();
// Line B of question Q's block in the question file.
PC::STR40 QLINE(int Q, int B);
// Whether the statement chosen for question Q is the right one.
bool RIGHTANSWER(int Q);

} // namespace ZPLIRKO
