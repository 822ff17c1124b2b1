// What every backend does with the pupil's input, written once: a backend only translates its
// events into these calls (and shows frames, view.h).
//
// A held key repeats at the typematic rate the program set; the host's own repeat is ignored. A
// mouse button is down for at least MINPRESS ms as the program sees it, so that a quick tap whose
// press and release arrive together is never lost between two polls. A window or page that loses
// the focus never hears of the keys and buttons let go meanwhile: they are let go at once. Some
// keys are the host's (HOSTKEY): they run its action and no program sees them. NOW is the
// backend's real clock in milliseconds, which the program never reads through these calls.
#pragma once

#include "runtime/view.h"

#include <cstdint>

namespace PC::HOST {

constexpr uint32_t MINPRESS = 40;

// A key went down: KEY is a host key (HK_...) or a printable character, ID the backend's name for
// the physical key, which its release gives again. False when nobody took it (a key the PC did not
// have and the host does not keep), which the backend may leave to its system.
bool KEYDOWN(int key, int id, uint32_t now);
void KEYUP(int id);
// Mouse button BIT (1 left, 2 right) went down or up; the pointer moved to window pixel (WX, WY)
// of a window showing the frame in V. False without a mouse.
bool BUTTON(int bit, bool down, uint32_t now);
bool POINTER(const VIEWRECT &v, int wx, int wy);
void FOCUSLOST();
// A touch held still (a long press): from NOW on, the right button goes down once the touch has
// been held LONGPRESS ms. UNHOLD ends the hold (the touch moved or was lifted) and says whether
// the button went down; it is let go then.
constexpr uint32_t LONGPRESS = 500;
void HOLD(uint32_t now);
bool UNHOLD(uint32_t now);
// Delivers what is due by NOW without new input (a held key's repeat, a late release); true when
// something was.
bool DUE(uint32_t now);
// Milliseconds until something is due without new input: at most LIMIT.
int UNTILDUE(int limit, uint32_t now);
// A release is still to come.
bool RELEASEPENDING();

// A press of KEY would be taken: the host keeps it, or the PC's keyboard has it.
bool TAKESKEY(int key);
// KEY is the host's from now on: a press of it runs ACTION (nullptr: the key is the program's).
using HOSTACTION = void (*)();
void HOSTKEY(int key, HOSTACTION action);
// Runs the action of KEY when it is the host's (a scripted key press, say); false when it is not.
bool RUNHOSTKEY(int key);

} // namespace PC::HOST
