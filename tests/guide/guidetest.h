// Shared set-up of the Guide's unit tests: the program's input fed from a list of key and mouse
// events on a virtual clock, screens captured as the program waits, and reads of the EGA screen.
#pragma once

#include "guide/qbg.h"
#include "runtime/host.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace QBGTEST {

using PC::HOST::HK_DOWN;
using PC::HOST::HK_END;
using PC::HOST::HK_ENTER;
using PC::HOST::HK_ESC;
using PC::HOST::HK_F1;
using PC::HOST::HK_HOME;
using PC::HOST::HK_LEFT;
using PC::HOST::HK_PGDN;
using PC::HOST::HK_PGUP;
using PC::HOST::HK_RIGHT;
using PC::HOST::HK_UP;

// Thrown by a poll once the program has polled a virtual second without taking an event: the
// procedure under test was still waiting for input it was not given, or would not take.
struct STARVED {};

// One input event, or a capture of the screen as the program waits after the event before it.
struct EVENT {
  enum { KEY, MOVE, BUTTONS, SNAP } KIND;
  int A = 0, B = 0;
};
using EVENTS = std::vector<EVENT>;
// A key press (a printable character as itself, or PC::HOST::HK_...), N times.
EVENTS KEYS(int hostkey, int n = 1);
// The pointer to screen pixel (X, Y): the driver then reports (2X, Y).
EVENTS MOVE(int x, int y);
// Button state changes: 1 left, 2 right, 3 both.
EVENTS PRESS(int buttons);
EVENTS RELEASE(int buttons);
EVENTS CLICK(int buttons);
EVENTS SNAP();
EVENTS operator+(EVENTS a, const EVENTS &b);

// The program's input from now on. Each event is taken at a poll once the program has had a few
// polls to answer the event before; a key also waits until the keyboard buffer is empty.
void FEED(const EVENTS &events);
int EVENTSLEFT();
// The screens captured at the SNAP events so far, as colour numbers (320 x 200).
const std::vector<std::vector<uint8_t>> &SNAPS();
// The virtual clock in milliseconds.
uint32_t NOWMS();

// Runs F until it returns or starves; true when it returned.
template <class F> bool RUNS(F f) {
  try {
    f();
    return true;
  } catch (STARVED &) {
    return false;
  }
}

// The mouse driver is there (and the pupil steers with it) or not.
void MOUSEDRIVER(bool present);

int PIXEL(int x, int y);
int PIXEL(const std::vector<uint8_t> &screen, int x, int y);
std::vector<uint8_t> SCREEN();
// Every pixel a colour from its position, so that nothing is blank and every colour shows.
void PATTERN();
// The characters of CELLS 8 x 8 cells from (x, y) whose glyph pixels are colour FG and the others
// colour BG, read back with the font; '?' for a cell that is no glyph so.
std::string TEXTAT(const std::vector<uint8_t> &screen, int x, int y, int cells, int fg, int bg = 0);
std::string TEXTAT(int x, int y, int cells, int fg, int bg = 0);
// CENTER's text of length N starts here in EGA mode.
inline int CENTERX(int n) {
  return (160 - 4 * n) & ~7;
}
// Whether TEXT is drawn centred at row Y in colour FG on BG.
bool CENTRED(const std::vector<uint8_t> &screen, int y, const std::string &text, int fg,
             int bg = 0);

// A text file of the Guide in the work folder, its lines ended by CR LF.
void WRITETEXT(const std::string &name, const std::vector<std::string> &lines);
void REMOVEFILE(const std::string &name);
// The Hand as a small icon that fits its save rectangle: 16 x 14 pixels, a black outline round a
// white body.
void SMALLHAND();

// Each test starts in a work folder holding a copy of the disk, in EGA mode with the disk's font
// and icons, the Guide's state as at start-up, no mouse driver and nothing to read.
class GUIDEFIXTURE : public ::testing::Test {
protected:
  void SetUp() override;
};

} // namespace QBGTEST
