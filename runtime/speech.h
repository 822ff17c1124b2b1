// Reading the screen aloud. The suite's drawing routines tell the host what text they have just
// drawn and where; the host reads it to the pupil once the program waits. These calls change
// nothing a program can see: the host only looks at display memory, and with speech off it only
// keeps its notes.
#pragma once

#include <string_view>

namespace PC {

// T has just been drawn in 8 x 8 cells from (X, Y), X taken down to the cell's edge as the drawing
// routine took it.
void SPEECHTEXT(int x, int y, std::string_view t);
// A text entry of N cells from (X, Y): what is drawn into it is typed, spoken a character at a
// time.
void SPEECHFIELD(int x, int y, int n);
// The named part of a picture the pointer is in now; empty when it is in none.
void SPEECHZONE(std::string_view name);

} // namespace PC
