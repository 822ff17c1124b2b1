#include "runtime/headless/timeline.h"

#include "runtime/bioskeys.h"
#include "runtime/dosfile.h"
#include "runtime/host.h"
#include "runtime/hostinput.h"
#include "runtime/video.h"

#include <algorithm>

namespace PC::HEADLESS {

namespace {

constexpr uint64_t NEVER = UINT64_MAX / 2;

std::vector<CMD> CMDS;
size_t NEXT = 0; // the next command not yet acted on
int DONE = 0;    // the events of CMDS[NEXT] already delivered: repeats, characters typed
FRONTEND FE;
uint64_t NOW = 0;            // the virtual clock, microseconds
uint64_t LASTTAKEN = 0;      // when the last input event was taken
bool SETTLED = false;        // the program has settled since
uint64_t RESUMEAT = 0;       // after a wait: the commands after it act no earlier
uint64_t KEYWAITING = NEVER; // since when a due key waits for the buffer to empty
uint64_t USEDUP = NEVER;     // since when the commands are used up
uint64_t LASTHAPPENED = 0;   // the last time the timeline changed something for the program
bool WAITED = false;         // the program has waited since its last poll
bool PROTECTED = false, EJECTED = false;

bool INPUTNEXT() {
  return NEXT < CMDS.size() && ISINPUT(CMDS[NEXT]);
}
bool KEYNEXT() {
  return NEXT < CMDS.size() && (CMDS[NEXT].KIND == C_KEY || CMDS[NEXT].KIND == C_TYPE);
}

void HAPPENED() {
  LASTHAPPENED = NOW;
  if (NEXT >= CMDS.size() && USEDUP == NEVER) USEDUP = NOW;
}

void ACT(const CMD &c, uint64_t at) {
  switch (c.KIND) {
  case C_WAIT:
    RESUMEAT = at + uint64_t(c.A) * 1000;
    break;
  case C_SNAP:
    FE.SNAP(c.TEXT);
    break;
  case C_TYPEAHEAD:
    // A full buffer drops the rest, as the PC's does.
    for (int i = 0; i < c.COUNT && i < 16; i++) HOST::PRESSKEY(c.A);
    break;
  case C_NUMLOCK:
    SETTOGGLES(uint8_t(c.A ? TOGGLES() | TOGGLE_NUMLOCK : TOGGLES() & ~TOGGLE_NUMLOCK));
    break;
  case C_DISK:
    if (c.A <= 1)
      PROTECTED = c.A == 1;
    else
      EJECTED = c.A == 2;
    HOST::DISKFAULT = EJECTED ? IO_NOTREADY : PROTECTED ? IO_WRITEPROTECTED : 0;
    break;
  case C_PRINTER:
    HOST::PRINTEROFFLINE = c.A != 0;
    break;
  default:
    break;
  }
}

// Acts on the commands up to the next input event that are due at AT (or, after a wait among
// them, later), as long as they are due before LIMIT (or at it, when AT is inclusive).
void ACTDUE(uint64_t at, uint64_t limit, bool inclusive) {
  bool acted = false;
  while (NEXT < CMDS.size() && !ISINPUT(CMDS[NEXT])) {
    uint64_t due = std::max(at, RESUMEAT);
    if (inclusive ? due > limit : due >= limit) break;
    CMD c = CMDS[NEXT++];
    ACT(c, due);
    acted = true;
  }
  if (acted) HAPPENED();
}

// The next input event, if the program can take it now.
bool TAKE() {
  const CMD &c = CMDS[NEXT];
  switch (c.KIND) {
  case C_KEY:
  case C_TYPE:
    // A key waits until the program has read the keys before it, but not for ever: a program
    // that reads no keys gets it typed ahead.
    if (!HOST::KEYBUFFEREMPTY()) {
      if (KEYWAITING == NEVER) {
        KEYWAITING = NOW;
        LASTHAPPENED = NOW;
      }
      if (NOW < KEYWAITING + KEYPATIENCEUS) return false;
    }
    if (c.KIND == C_TYPE)
      HOST::PRESSKEY(uint8_t(c.TEXT[size_t(DONE)]));
    else if (!HOST::RUNHOSTKEY(c.A))
      HOST::PRESSKEY(c.A);
    break;
  case C_MOUSE:
    // The driver keeps the pointer on the screen.
    HOST::MOUSEXPOS = std::clamp(2 * c.A, 0, 2 * MAXX + 1);
    HOST::MOUSEYPOS = std::clamp(c.B, 0, MAXY);
    break;
  case C_BUTTONS:
    if (c.B)
      HOST::MOUSEBUTTONS |= c.A;
    else
      HOST::MOUSEBUTTONS &= ~c.A;
    break;
  default:
    break;
  }
  KEYWAITING = NEVER;
  if (++DONE >= EVENTCOUNT(c)) {
    NEXT++;
    DONE = 0;
  }
  LASTTAKEN = NOW;
  SETTLED = false;
  HAPPENED();
  return true;
}

// The time of the next thing that can happen without the program doing anything.
uint64_t NEXTDUE() {
  uint64_t due = RESUMEAT;
  if (!SETTLED) due = std::max(due, LASTTAKEN + SETTLEKEYSUS);
  // The end is not run ahead to: a program ends once it has really polled for a second.
  if (NEXT >= CMDS.size()) return NEVER;
  if (KEYNEXT() && KEYWAITING != NEVER) due = std::max(due, KEYWAITING + KEYPATIENCEUS);
  return due;
}

} // namespace

void BEGIN(const std::vector<CMD> &commands, const FRONTEND &frontend) {
  CMDS = commands;
  FE = frontend;
  NEXT = 0;
  DONE = 0;
  LASTTAKEN = NOW;
  SETTLED = false;
  RESUMEAT = NOW;
  KEYWAITING = NEVER;
  USEDUP = NEVER;
  PROTECTED = HOST::DISKFAULT == IO_WRITEPROTECTED;
  EJECTED = HOST::DISKFAULT == IO_NOTREADY;
  // The commands before the first input event, snap or wait act before the program starts.
  for (; NEXT < CMDS.size() && !ISINPUT(CMDS[NEXT]); NEXT++) {
    if (CMDS[NEXT].KIND == C_SNAP || CMDS[NEXT].KIND == C_WAIT) break;
    ACT(CMDS[NEXT], NOW);
  }
  HAPPENED();
}

void POLL() {
  bool waited = WAITED;
  WAITED = false;
  if (!SETTLED && NOW >= LASTTAKEN + SETTLEUS &&
      (HOST::KEYBUFFEREMPTY() || NOW >= LASTTAKEN + SETTLEKEYSUS))
    SETTLED = true;
  if (SETTLED) {
    ACTDUE(NOW, NOW, true);
    if (INPUTNEXT() && NOW >= RESUMEAT && TAKE()) return;
  }
  if (USEDUP != NEVER && NOW >= USEDUP + IDLEENDUS && FE.END) FE.END();
  // Once the program has only polled for a while with nothing happening, nothing changes for it
  // until the next thing is due: the clock runs ahead to it, and it happens at the next poll. A
  // program that waits between its polls keeps its own time.
  uint64_t step = NOW + POLLSTEPUS;
  uint64_t due = NOW >= LASTHAPPENED + SETTLEUS && !waited ? NEXTDUE() : NEVER;
  NOW = due != NEVER && due > step ? due : step;
}

void WAIT(int ms) {
  uint64_t end = NOW + uint64_t(ms < 0 ? 0 : ms) * 1000;
  // The screen cannot change during a wait: what falls due in it is done at its start.
  uint64_t settleat = NOW;
  if (!SETTLED)
    settleat = std::max(NOW, LASTTAKEN + (HOST::KEYBUFFEREMPTY() ? SETTLEUS : SETTLEKEYSUS));
  if (settleat < end) {
    SETTLED = true;
    ACTDUE(settleat, end, false);
  }
  NOW = end;
  WAITED = true;
}

uint64_t NOWUS() {
  return NOW;
}

uint32_t MILLIS() {
  return uint32_t(NOW / 1000);
}

int LEFT() {
  int n = 0;
  for (size_t i = NEXT; i < CMDS.size(); i++) n += std::max(1, EVENTCOUNT(CMDS[i]));
  return n - DONE;
}

} // namespace PC::HEADLESS
