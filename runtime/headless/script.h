// The test harness's input script: one command a line.
#pragma once

#include <string>
#include <vector>

namespace PC::HEADLESS {

enum CMDKIND {
  C_KEY,      // an input event: a key press (A = host key)
  C_MOUSE,    // an input event: pointer to (A, B) on the screen
  C_BUTTONS,  // an input event: press (B = 1) or release (B = 0) of the buttons in mask A
  C_WAIT,     // A milliseconds before the next input event
  C_SNAP,     // TEXT
  C_TYPEAHEAD, // A = host key, straight into the buffer
  C_NUMLOCK,  // A = 1 on, 0 off
  C_DISK,     // A = 0 unprotect, 1 protect, 2 eject, 3 insert
  C_PRINTER   // A = 1 offline, 0 online
};

struct CMD {
  CMDKIND KIND = C_KEY;
  int A = 0, B = 0;
  std::string TEXT;
  int LINE = 0;
};

inline bool ISINPUT(const CMD &c) { return c.KIND == C_KEY || c.KIND == C_MOUSE || c.KIND == C_BUTTONS; }

// Parses the script; false with ERROR ("line N: ...") on a bad line.
bool PARSESCRIPT(const std::string &text, std::vector<CMD> &out, std::string &error);

} // namespace PC::HEADLESS
