// The test harness's input script: one command a line, read into a timeline of commands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace PC::HEADLESS {

enum CMDKIND {
  C_KEY,       // an input event: a key press (A = host key), COUNT times
  C_TYPE,      // input events: one key press for every character of TEXT
  C_MOUSE,     // an input event: pointer to (A, B) on the screen
  C_BUTTONS,   // an input event: press (B = 1) or release (B = 0) of the buttons in mask A
  C_WAIT,      // the commands after it act A milliseconds later
  C_SNAP,      // a snapshot named TEXT
  C_TYPEAHEAD, // A = host key, COUNT times straight into the buffer
  C_NUMLOCK,   // A = 1 on, 0 off
  C_DISK,      // A = 0 unprotect, 1 protect, 2 eject, 3 insert
  C_PRINTER    // A = 1 offline, 0 online
};

struct CMD {
  CMDKIND KIND = C_KEY;
  int A = 0, B = 0;
  int COUNT = 1;
  std::string TEXT;
  int LINE = 0;
};

inline bool ISINPUT(const CMD &c) {
  return c.KIND == C_KEY || c.KIND == C_TYPE || c.KIND == C_MOUSE || c.KIND == C_BUTTONS;
}
// The input events a command stands for.
inline int EVENTCOUNT(const CMD &c) {
  return c.KIND == C_TYPE ? int(c.TEXT.size()) : c.KIND == C_KEY ? c.COUNT : ISINPUT(c) ? 1 : 0;
}

// What a test can mean: more repeats, a longer wait or a pointer coordinate beyond MAXOFFSCREEN
// either way is refused.
constexpr int MAXREPEAT = 1000000;
constexpr int MAXWAIT = 24 * 60 * 60 * 1000; // a virtual day, in milliseconds
constexpr int MAXOFFSCREEN = 10000;

// The host key of a key name of the script (ENTER, F1, KP5, y ...); -1 for none.
int KEYNAME(const std::string &name);

// Parses the script; false with ERROR ("line N: ...") on a bad line.
bool PARSESCRIPT(const std::string &text, std::vector<CMD> &out, std::string &error);

} // namespace PC::HEADLESS
