// MK: the picture-focus puzzle. One of fifteen pictures of a famous place is shown as a coarse
// mosaic and sharpened step by step until the pupil names the country; fewer steps score more.
#pragma once

#include "runtime/bioskeys.h"
#include "runtime/pstring.h"
#include "runtime/video.h"

#include <cstdint>
#include <string_view>

namespace MK {

constexpr int PUZZLES = 15;

// Unpacked pictures: 808 rows of 40 bytes; before LOADPICS, the read buffer of the CBF files.
constexpr int PICSTORESIZE = 32320;
// Picture p (0..14) begins at byte p * PICSTRIDE: 112 rows of 19 bytes, the top bit leftmost.
constexpr int PICSTRIDE = 2150;
constexpr int PICWIDTH = 152;
constexpr int PICHEIGHT = 112;
constexpr int PICROWBYTES = 19;
// Display-memory sized: the unpacked CBF screen, the read buffer of "MKI.Pak", and the save of the
// screen or of the bottom strip while a page or a question covers it.
constexpr int SCREENSIZE = PC::CGAMEMBYTES;

extern uint8_t PICSTORE[PICSTORESIZE];
extern uint8_t SCREENBUFF[SCREENSIZE];

// The score of the whole run, the last puzzle chosen (0..14, -1 at start), and the focus level of
// the picture shown (6 the coarsest, 0 sharp).
extern int TOTAL;
extern int LASTPUZZLE;
extern int LEVEL;

// The key codes GETKEY returns: a character as itself, an extended key as 128 + its scan code.
constexpr char KBACKSPACE = PC::CH_BACKSPACE;
constexpr char KENTER = PC::CH_ENTER;
constexpr char KESC = PC::CH_ESC;
constexpr char KRIGHT = PC::EXTENDEDCODE(PC::SCAN_RIGHT);

// What READGUESS returns for ESC and for the right-arrow key.
constexpr char ESCGUESS = char(KESC);
constexpr char ARROWGUESS = char(KRIGHT);

// The puzzles: up to five answer words, a hint of two lines and a fact that names the country.
constexpr int MAXWORDS = 5;
extern const char *const WORDS[PUZZLES][MAXWORDS];
extern const char *const HINT1[PUZZLES];
extern const char *const HINT2[PUZZLES];
extern const char *const FACT[PUZZLES];

// The program after its units have started: opens the display, then never returns.
[[noreturn]] void MAINBLOCK();
void OPENINGSCREENS();
int PICKPUZZLE(int SUGGEST);
void SOLVEPUZZLE(int P);
void SHOWTOTAL();

PC::STR40 READGUESS();
bool GUESSRIGHT(int P, std::string_view A);
void SHOWCLUE(int P);
void SHOWPLACE(int P);
void SHOWRULES();
void QUITCHECK();
void WAITGO();
bool YNBOX(int X, int Y, char D);
// A key from the keyboard (KENTER, KRIGHT, ...).
char GETKEY();

void DRAWFOCUS(int X, int Y, int L, int P);

// Read a packed screen, unpack it and show it.
void LOADCBF(std::string_view NAME);
// Expand LEN bytes of a CBF stream at IN into the 16384 bytes at OUT.
void UNPACKCBF(const uint8_t *IN, int LEN, uint8_t *OUT);
// Read "MKI.Pak" and unpack it into PICSTORE.
void LOADPICS();
// Unpack LEN bytes of the picture file at IN into the 808 rows at OUT.
void UNPACKPICS(const uint8_t *IN, int LEN, uint8_t *OUT);

} // namespace MK
