/*
 * Turns key, button, pointer and touch events into key presses and mouse driver state, and
 * remembers what must still happen later: a held key's next repeat, a button's delayed release, a
 * touch's long press. The event calls record these times; DUE carries out those that have come,
 * and UNTILDUE tells how long a caller may wait before the next DUE. All times must come from one
 * millisecond clock.
 */
#include "runtime/hostinput.h"

#include "runtime/bioskeys.h"
#include "runtime/host.h"

namespace PC::HOST {

namespace {

int HELDKEY = -1, HELDID = 0;
uint32_t NEXTREPEAT = 0;
int PENDINGUP = 0;
uint32_t PRESSEDAT[2] = {0, 0};

// A touch held still since HELDAT; its right button is down once it has been held long enough.
bool HOLDING = false, HOLDPRESSED = false;
uint32_t HELDAT = 0;

HOSTACTION ACTIONS[HK_LAST] = {};

// The signed difference keeps the order right when the 32-bit clock wraps: with AT 0xFFFFFFF0 and
// NOW 0x10 it is 32, so the time has passed. The two must lie less than 2^31 ms apart.
bool PASSED(uint32_t now, uint32_t at) {
  return int32_t(now - at) >= 0;
}

} // namespace

bool RUNHOSTKEY(int key) {
  if (key < 0 || key >= HK_LAST || !ACTIONS[key]) return false;
  ACTIONS[key]();
  return true;
}

bool KEYDOWN(int key, int id, uint32_t now) {
  if (RUNHOSTKEY(key)) return true;
  if (key == HK_NUMLOCK) {
    SETTOGGLES(TOGGLES() ^ TOGGLE_NUMLOCK);
    return true;
  }
  if (!PRESSKEY(key)) return false;
  HELDKEY = key;
  HELDID = id;
  NEXTREPEAT = now + uint32_t(TYPEMATICDELAY());
  return true;
}

void KEYUP(int id) {
  // Letting go of an earlier key leaves the latest one repeating.
  if (HELDKEY >= 0 && id == HELDID) HELDKEY = -1;
}

bool BUTTON(int bit, bool down, uint32_t now) {
  if (!MOUSEPRESENT || (bit != 1 && bit != 2)) return false;
  int i = bit - 1;
  if (down) {
    MOUSEBUTTONS |= bit;
    // A new press cancels the late release of the tap before it, which would otherwise end this
    // press after MINPRESS.
    PENDINGUP &= ~bit;
    PRESSEDAT[i] = now;
  } else if (now - PRESSEDAT[i] < MINPRESS) {
    PENDINGUP |= bit; // a quick tap: the program must get to see the button down first
  } else {
    MOUSEBUTTONS &= ~bit;
  }
  return true;
}

bool POINTER(const VIEWRECT &v, int wx, int wy) {
  if (!MOUSEPRESENT) return false;
  int x, y;
  WINDOWTOFRAME(v, wx, wy, x, y);
  MOUSEXPOS = 2 * x;
  MOUSEYPOS = y;
  return true;
}

void HOLD(uint32_t now) {
  HOLDING = true;
  HOLDPRESSED = false;
  HELDAT = now;
}

bool UNHOLD(uint32_t now) {
  bool pressed = HOLDING && HOLDPRESSED;
  HOLDING = HOLDPRESSED = false;
  if (pressed) BUTTON(2, false, now);
  return pressed;
}

void FOCUSLOST() {
  HOLDING = HOLDPRESSED = false;
  HELDKEY = -1;
  MOUSEBUTTONS = 0;
  PENDINGUP = 0;
}

bool DUE(uint32_t now) {
  bool got = false;
  for (int i = 0; i < 2; i++)
    if ((PENDINGUP & (1 << i)) && now - PRESSEDAT[i] >= MINPRESS) {
      PENDINGUP &= ~(1 << i);
      MOUSEBUTTONS &= ~(1 << i);
      got = true;
    }
  if (HOLDING && !HOLDPRESSED && PASSED(now, HELDAT + LONGPRESS)) {
    HOLDPRESSED = HOLDING = BUTTON(2, true, now); // without a mouse the hold ends here
    got = got || HOLDPRESSED;
  }
  if (HELDKEY >= 0 && PASSED(now, NEXTREPEAT)) {
    PRESSKEY(HELDKEY);
    // Counted from NOW, so a late call gives one repeat and not a burst.
    NEXTREPEAT = now + uint32_t(TYPEMATICPERIOD());
    got = true;
  }
  return got;
}

int UNTILDUE(int limit, uint32_t now) {
  auto bound = [&](uint32_t at) {
    int left = PASSED(now, at) ? 0 : int(at - now);
    if (left < limit) limit = left;
  };
  if (HELDKEY >= 0) bound(NEXTREPEAT);
  if (HOLDING && !HOLDPRESSED) bound(HELDAT + LONGPRESS);
  for (int i = 0; i < 2; i++)
    if (PENDINGUP & (1 << i)) bound(PRESSEDAT[i] + MINPRESS);
  return limit;
}

bool RELEASEPENDING() {
  return PENDINGUP != 0;
}

bool TAKESKEY(int key) {
  // Num Lock counts too: KEYDOWN handles it without PRESSKEY.
  bool pc = (key >= 32 && key < 127) || (key >= HK_ENTER && key <= HK_NUMLOCK);
  return pc || (key >= 0 && key < HK_LAST && ACTIONS[key]);
}

void HOSTKEY(int key, HOSTACTION action) {
  if (key >= 0 && key < HK_LAST) ACTIONS[key] = action;
}

} // namespace PC::HOST
