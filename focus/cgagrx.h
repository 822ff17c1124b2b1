// CGAGRX: the focus puzzle's own screen unit. It writes the CGA display memory directly: boxes in
// one of the four colours, and text in the 8 x 8 font of "Default.fnt" without a background.
#pragma once

#include "runtime/pstring.h"

#include <cstdint>
#include <string_view>

namespace CGAGRX {

// The glyphs of the characters 32..127, 8 bytes each, top row first, bit 7 the leftmost pixel.
constexpr int FONTBYTES = 768;
extern uint8_t FONTBITS[FONTBYTES];

// Unit start-up, before the display is opened: the fastest key repeat, then the font. A missing
// font or one shorter than 1024 bytes ends the program with the run time's error exit.
void START();
void LOADFONT();
void FASTKEYS();

// Fill the rectangle with colour C (0..3), corners included, in either order.
void FILLBOX(int X1, int Y1, int X2, int Y2, int C);
// S with its top-left at (X, Y) in the drawing colour; X is taken down to a multiple of 4.
void TEXTAT(int X, int Y, std::string_view S);
// S at X = 160 - 4 * length(S).
void CENTERTEXT(int Y, std::string_view S);
// N in decimal, with a minus sign when negative.
PC::STR12 NUMSTR(int N);

} // namespace CGAGRX
