// Shared set-up of the Guide's unit tests: the program's input fed from a list of key and mouse
// events on a virtual clock, screens captured as the program waits, and reads of the EGA screen.
#pragma once

#include "feed.h"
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

// The program's input, fed on a virtual clock (tests/support/feed.h).
using FEEDHOST::CLICK;
using FEEDHOST::EVENT;
using FEEDHOST::EVENTS;
using FEEDHOST::EVENTSLEFT;
using FEEDHOST::FEED;
using FEEDHOST::KEYS;
using FEEDHOST::MOVE;
using FEEDHOST::NOWMS;
using FEEDHOST::PRESS;
using FEEDHOST::RELEASE;
using FEEDHOST::RUNS;
using FEEDHOST::SNAP;
using FEEDHOST::SNAPS;
using FEEDHOST::STARVED;
using FEEDHOST::operator+;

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
