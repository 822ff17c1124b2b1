// The window's mode across the launcher's round trip: a program started from the Guide opens as
// the Guide's window was, and the Guide comes back as the program left it.
#pragma once

namespace PC::HOST {

struct WINDOWSTATE {
  bool FULLSCREEN = false;
  int W = 0, H = 0; // the window's size when not fullscreen
};

// The mode the program before this one left, in this run of the launcher; false when there is
// none (the first program of the run, a program not run by the launcher, no state folder).
bool LOADWINDOWSTATE(WINDOWSTATE &state);
// Keeps the mode for the program after this one (under the launcher only).
void SAVEWINDOWSTATE(const WINDOWSTATE &state);

} // namespace PC::HOST
