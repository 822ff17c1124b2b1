// Reports what KEYBOARD and MOUSE give a program: each key GETKEY returns with the Num Lock bit
// after it, and the mouse as the programs read it.
#include "input/keyboard.h"
#include "input/mouse.h"
#include "runtime/bioskeys.h"
#include "runtime/process.h"
#include "runtime/timer.h"

#include <cstdio>

int main(int argc, char **argv) {
  PC::START(argc, argv, "inputprobe");
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  KEYBOARD::START();
  MOUSE::START();
  std::printf("mouse %d %d %d %d %d\n", MOUSE::MOUSETHERE, MOUSE::MOUSEX(), MOUSE::MOUSEY(),
              MOUSE::MOUSEB1(), MOUSE::MOUSEB2());
  for (;;) {
    unsigned char k = static_cast<unsigned char>(KEYBOARD::GETKEY());
    std::printf("key %d numlock %d\n", k, (PC::TOGGLES() & KEYBOARD::NCOMP) != 0);
    if (k == 'q') PC::HALT(0);
    if (k == 'b') PC::DELAY(100); // busy: keys typed meanwhile are lost at the next GETKEY
    if (k == 'm') {
      // Follow the mouse until the right button goes down.
      int lx = -1, ly = -1, lb = -1;
      while (!MOUSE::MOUSEB2()) {
        int x = MOUSE::MOUSEX(), y = MOUSE::MOUSEY(), b = MOUSE::MOUSEB1();
        if (x != lx || y != ly || b != lb) std::printf("at %d %d left %d\n", x, y, b);
        lx = x, ly = y, lb = b;
      }
    }
  }
}
