// A program of the host PC for the runtime's tests: it reports what it receives, one line a poll
// result, on stdout, and acts on a few keys.
#include "runtime/bioskeys.h"
#include "runtime/dosfile.h"
#include "runtime/mousedrv.h"
#include "runtime/printer.h"
#include "runtime/process.h"
#include "runtime/timer.h"
#include "runtime/video.h"

#include <chrono>
#include <cstdio>
#include <cstring>

static void FILLEGA(int c) {
  PC::SETVIDEOMODE(PC::VMODE_EGA);
  for (int k = 0; k < 4; k++)
    std::memset(PC::EGAPLANES[k], (c >> k) & 1 ? 0xFF : 0, PC::EGAPLANEBYTES);
}

int main(int argc, char **argv) {
  PC::START(argc, argv, "probe");
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  // What the script's leading commands left in force as the program starts.
  std::printf("%u start io %d lock %d\n", PC::MILLIS(), PC::CREATEFILE("WriteOff.Tst"),
              PC::TOGGLES());
  int lx = -1, ly = -1, lb = -1;
  for (;;) {
    int x, y, b;
    PC::MOUSEFN3(x, y, b);
    if (x != lx || y != ly || b != lb) {
      if (lb != -1) std::printf("%u mouse %d %d %d\n", PC::MILLIS(), x, y, b);
      lx = x, ly = y, lb = b;
    }
    if (!PC::KEYPRESSED()) continue;
    unsigned char k = static_cast<unsigned char>(PC::READKEY());
    std::printf("%u key %d\n", PC::MILLIS(), k);
    switch (k) {
    case 'q':
      PC::HALT(7);
    case 'e':
      PC::RUNERROR(2);
    case 'g':
      FILLEGA(2);
      break;
    case 'h':
      PC::SETVIDEOMODE(PC::VMODE_CGA);
      std::memset(PC::CGAMEM, 0xAA, sizeof PC::CGAMEM);
      break;
    case 'c': {
      // The answer shows on the screen too: colour 1 for a writable disk, 5 protected, 6 empty.
      int io = PC::CREATEFILE("WriteOff.Tst");
      std::printf("create %d find %d\n", io, PC::FINDFILE("writeoff.tst"));
      FILLEGA(io == 0 ? 1 : io == 150 ? 5 : 6);
      break;
    }
    case 'p':
      std::printf("print %d\n", PC::LPTWRITE("HELLO\r\n"));
      break;
    case 'n':
      std::printf("toggles %d\n", PC::TOGGLES());
      break;
    case 'o':
      PC::SETTOGGLES(PC::TOGGLES() & ~PC::TOGGLE_NUMLOCK);
      break;
    case 's':
      PC::SOUND(440);
      PC::DELAY(100);
      PC::SOUND(440);
      PC::NOSOUND();
      PC::DELAY(50);
      PC::SOUND(880);
      PC::DELAY(10);
      PC::NOSOUND();
      break;
    case 'w':
      PC::DELAY(1200000);
      break;
    case 'l': {
      // Two lines of a print, with the printer's time for the first between them.
      int one = PC::LPTWRITE("ONE\r\n");
      PC::DELAY(100);
      std::printf("lines %d %d\n", one, PC::LPTWRITE("TWO\r\n"));
      break;
    }
    case 't':
      // A timed screen: colour 3 for two seconds, then colour 4.
      FILLEGA(3);
      PC::DELAY(2000);
      FILLEGA(4);
      break;
    case 'm': {
      // Only the mouse is read for 2.5 s, without a wait.
      uint32_t until = PC::MILLIS() + 2500;
      while (PC::MILLIS() < until) PC::MOUSEFN3(x, y, b);
      break;
    }
    case 'k':
      PC::CLEARKEYBUFFER();
      break;
    case 'r': {
      // Two hundred waits of 5 ms with nothing drawn: the program's clock against the wall clock.
      uint32_t start = PC::MILLIS();
      auto wall = std::chrono::steady_clock::now();
      for (int i = 0; i < 200; i++) PC::DELAY(5);
      long passed = long(std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - wall)
                             .count());
      std::printf("ran %u %ld\n", PC::MILLIS() - start, passed);
      break;
    }
    }
  }
}
