/*
 * Prepares the state that each test of the Hand starts from. SetUp enters the work folder, empties
 * the input, switches the mouse off and only then starts the units and the Guide. Tests that want
 * a mouse or the small icon call MOUSEDRIVER or SMALLHAND afterwards.
 */
#include "qbgtest.h"

#include "graphics/minigrx.h"
#include "harness.h"
#include "input/mouse.h"
#include "runtime/bioskeys.h"
#include "runtime/video.h"
#include "suite/qbunit.h"

#include <cstring>
#include <unistd.h>

namespace QBGTEST {

void MOUSEDRIVER(bool present) {
  PC::HOST::MOUSEPRESENT = present;
  PC::HOST::MOUSEBUTTONS = 0;
  MOUSE::START();
  QBG::USEMOUSE = present;
}

void REMOVEFILE(const std::string &name) {
  unlink(name.c_str());
}

void SMALLHAND() {
  uint8_t *h = QBUNIT::HANDBUFF;
  std::memset(h, 0, sizeof QBUNIT::HANDBUFF);
  h[0] = 2;
  h[1] = 14;
  for (int r = 0; r < 14; r++) {
    h[2 + 2 * r] = 0xC0;     // black outline on the left
    h[2 + 2 * r + 1] = 0x03; // and on the right
    h[2 + 28 + 2 * r] = 0x3F;
    h[2 + 28 + 2 * r + 1] = 0xFC;
  }
}

void QBGFIXTURE::SetUp() {
  static std::string dir = HARNESS::FRESHDISK("guide-unit");
  ASSERT_EQ(chdir(dir.c_str()), 0);
  FEED({});
  PC::HOST::OPT.EGA = true;
  PC::HOST::DISKFAULT = 0;
  MOUSEDRIVER(false);
  QBUNIT::START();
  QBG::INITIALIZE();
  // Clears what an earlier test left in the Guide's globals, which outlive the fixture object.
  QBG::KEY = 0;
  QBG::PAGE = 0;
  QBG::HS = 0;
  QBG::NUMLINES = -1;
}

} // namespace QBGTEST
