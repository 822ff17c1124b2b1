// QBUNIT: the suite services every program shares. The drive class and the icons of the system
// messages, the disk check before every data file, the numbered system messages, the keyboard
// menu, one-line text entry and four small text functions.
//
// The states database links the build variant MODQBU (the same sources compiled with QB_MODQBU):
// it has the printer message 10, a wider MENU that can reuse its box and page at the list's ends,
// and an INPUTXY that also ends on extended keys listed as exits, keeping the typed text.
#pragma once

#include "runtime/pstring.h"

#include <cstdint>
#include <string_view>

namespace QBUNIT {

// Results of CHECKDISK.
constexpr int DISKNE = 0;  // no error
constexpr int DISKWP = 1;  // the disk is write-protected
constexpr int DISKNR = 2;  // the drive is not ready
constexpr int DISKFNF = 3; // the file is not on the disk

// The class of the current drive: 0 below 400000 bytes (a 360 KB disk), 1 below 2000000 bytes
// (720 KB, 1.2 MB, 1.44 MB), 2 a hard disk. Chooses between the large and the small disk pictures.
extern int16_t DRIVETYPE;
// The program name message 3 shows.
extern PC::STR80 MESSTEXT;
// Records read by the last LOADICON.
extern int16_t ERR;
// The CGA colour table while a message is on the screen.
extern const uint8_t MTFR[16];

// The icon buffers, filled at start-up; all zeros (nothing to draw) until then.
extern uint8_t SMLDISKBUFF[87];
extern uint8_t LGEDISKBUFF[99];
extern uint8_t SMLSWAPBUFF[263];
extern uint8_t LGESWAPBUFF[315];
extern uint8_t SMLWPBUFF[131];
extern uint8_t LGEWPBUFF[131];
extern uint8_t QUESTBUFF[99];
extern uint8_t HANDBUFF[81];
extern uint8_t MAGBUFF[123];
extern uint8_t HDUBUFF[115];
extern uint8_t CHECKBUFF[87];

// The menu: entry 0 the title, entries 1 to NS the items of the next MENU call.
extern PC::STR80 MTEXT[16];

// Unit start-up, after the run time's: SETDRIVE, then the eleven icons.
void START();

void SETDRIVE();
// Tests the disk with the write-test file "WriteOff.Tst" (left behind, empty) and looks for FNAME.
int CHECKDISK(std::string_view FNAME);
// Shows system message N over the middle of the screen until ENTER (or ESC where the message takes
// it), puts back what the box covered and the colour table, and returns the key.
char MESSAGE(int N);
// Reads INAME (at most 8 characters) + ".Icn" into the SIZE bytes at BPTR. A missing file leaves
// the buffer as it was; a file longer than the buffer fills the buffer only.
void LOADICON(std::string_view INAME, uint8_t *BPTR, int SIZE);
template <int N> void LOADICON(std::string_view INAME, uint8_t (&ICONBUFF)[N]) {
  LOADICON(INAME, ICONBUFF, N);
}

// The menu in MTEXT centred on column CX, its top at row Y. KEY: the key that ended it. S: the item
// chosen (1 to NS), or -1 after a key listed in ECODE.
#ifdef QB_MODQBU
// REDRAW false keeps the box and title on the screen and draws the items only. SE true makes the
// ends of the list exits: Up on the first item gives KEY KPGUP and S = -1, Down on the
// last KEY KPGDN and S = NS.
void MENU(int CX, int Y, int NS, std::string_view ECODE, char &KEY, int &S, bool REDRAW, bool SE);
#else
void MENU(int CX, int Y, int NS, std::string_view ECODE, char &KEY, int &S);
#endif

// A text of at most ML letters, digits and blanks typed in a field at (X, Y): FC the text colour,
// BC the field's, CC the cursor's. A key listed in EXSTR ends the entry at once and is returned
// alone.
PC::STR255 INPUTXY(int X, int Y, int ML, int FC, int BC, int CC, std::string_view EXSTR);

// S with a-z turned into A-Z.
PC::STR255 UPLINE(std::string_view S);
// The decimal text of N.
PC::STR255 INSTR(int N);
// The text between the first two double quotes of S; empty without two of them.
PC::STR255 FIQ(std::string_view S);
// The text between the first "(" and the first ")" of S.
PC::STR255 FIP(std::string_view S);

} // namespace QBUNIT
