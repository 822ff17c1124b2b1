// KIV, the states database: 150 short entries about the fifty states, narrowed down by combining
// categories, searched by words, picked from a list, read on the screen or printed, with a puzzles
// game beside it. KIVAD is the main module; it links MINIGRX, the keyboard and MODQBU.
//
// Everything lives in module-level state for the life of the process. This header holds the state
// and the procedures the program's screens share: the frame (top bar, base bar, work area, input
// field), the small dialogs built on it, the two loaders, the paged reader and the combined search.
#pragma once

#include "input/keyboard.h"
#include "runtime/dosfile.h"
#include "runtime/pstring.h"

#include <cstdint>
#include <string_view>

namespace KIV {

// The key codes the database reads; extended keys come back as scan code + 128.
using KEYBOARD::KBACKSPACE;
using KEYBOARD::KDOWN;
using KEYBOARD::KENTER;
using KEYBOARD::KESC;
using KEYBOARD::KNONE;
using KEYBOARD::KPGDN;
using KEYBOARD::KPGUP;
using KEYBOARD::KUP;

// The text file in memory: file line k + 1 in TLINES[k], the index of the last line in NUMLINES
// (-1 for an empty file). Indices from 200 up are also the list's scratch space for found titles.
constexpr int MAXTLINES = 500;
extern PC::STR42 TLINES[MAXTLINES];
extern int16_t NUMLINES;
// The name of the text file in TLINES; empty at start.
extern PC::STR12 CURTEXT;
extern PC::DOSFILE TFILE, XFILE;
// The packed picture's load buffer: 250 records of 128 bytes, reserved once at start-up.
constexpr int HPTRSIZE = 250 * 128;
extern uint8_t *HPTR;
// The key that ended the last menu, prompt or dialog; 255 when no key is pending.
extern char KEY;
// The item the last menu returned: 1 to n, or -1 after an exit key.
extern int S;
// Scratch result of the disk check and of number conversions.
extern int ERR;
extern PC::STR255 T;
// Whether every printed line end gets one more line feed.
extern bool FEEDS;

// The combined search. COMBSTR[g] (groups 1-8) holds 150 characters: code 1 where the group lets
// entry n through, code 0 where it does not. COMBCAT[g] is the label of the group's choice, empty
// when it has none. Group 8 holds the word-search result or the entry picked from the list.
// ELIST[n - 1] is true when entry n is found.
constexpr int ENTRIES = 150;
constexpr int GROUPS = 8;
extern PC::STR150 COMBSTR[GROUPS + 1];
extern PC::STR40 COMBCAT[GROUPS + 1];
extern bool ELIST[ENTRIES];

// Start-up, the title and the main menu.
[[noreturn]] void MAINBLOCK();
void INITIALIZE();
void SHOWTITLE();
[[noreturn]] void MAINMENU();
void ASKQUIT();

// The screen frame and its dialogs.
void DRAWTOP();
void DRAWBASE();
void REDRAWNUMFOUND();
void DRAWNUMFOUND();
void WAITEE();
void ENTERESC();
void CLS2();
void CLS3();
PC::STR40 GETINPUT(int L, std::string_view EXSTR);
bool YESNO2();
// One key from the keyboard; an extended key comes back as scan code + 128, so its second half is
// never taken for a character.
char READKEYS();

// The loaders. LOADTEXT skips the disk when FNAME (in any letter case) is the file in memory, and
// keeps at most 500 lines; LOADGRAPHIC reads the disk every time.
void DISKCHECK(std::string_view FNAME);
void LOADTEXT(PC::STR12 FNAME);
void LOADGRAPHIC(PC::STR12 FNAME);

// The entry files: the file of entry n (1-150) and the entry's number inside it.
const char *ENTRYFILE(int N);
int ENTRYPAGE(int N);
// TLINES[K] when K is a line of the file in memory; empty outside it.
PC::STR42 LINEAT(int K);
bool HEADLINE(std::string_view L);
// The number of a header line: the first 12 characters after the "*", read wholly as a whole
// number, else 0.
int HEADERNUMBER(std::string_view L);
// The line index of the header of page P; NUMLINES when no header carries it.
int FINDINDEX(int P);
// Pages START to STOP of FNAME: line 0 of each page in HC, the others in TC, SKIP pixels apart
// from row SY; the strip Y1-Y2 (0-199: the whole screen) cleared first. DRD: the first page ends
// with the ENTER/ESC prompt on the base bar.
void DOREAD(PC::STR12 FNAME, int START, int STOP, int HC, int TC, int SKIP, int SY, int Y1, int Y2,
            bool DRD);

// The combined search.
void CLEARCOMBSTR(int G);
void ZEROCOMBSTR(int G);
// Lets the members of SET (entry numbers 1-150) through group G.
void SETSTR(int G, const uint8_t *SET, int COUNT);
void CLEARLIST();
int NUME();
void MERGE7();
void DOLOCATION();
void DOFACTS();
void DONATURE();
void DOPEOPLE();
void DOLOOK();
void DOHISTORY();
void DOALLHERE();
void CHOOSECATS();
void DOSEARCH();

// Reading, the word search, the list and printing.
void LOOKAT(bool TOP);
void WORDSEARCH();
void LISTSELECT();
void LIST();
void DOPRINT();
void GETFEEDS();
void PRINTENTRIES(bool GOBYCOMB);
void DOPRINTPAGE(PC::STR12 FNAME, int PAGE);

} // namespace KIV
