#include "runtime/timer.h"

#include "runtime/host.h"

#include <ctime>

namespace PC {

uint32_t RANDSEED = 0;

namespace {
int CURRENTHZ = 0;
}

void DELAY(int ms) {
  HOST::IDLE(ms < 0 ? 0 : ms);
}

void SOUND(int hz) {
  if (hz < 0) hz = 0;
  if (hz == CURRENTHZ) return;
  CURRENTHZ = hz;
  HOST::ACTIVE->SOUND(hz);
}

void NOSOUND() {
  SOUND(0);
}

uint32_t MILLIS() {
  return HOST::ACTIVE->MILLIS();
}

void RANDOMIZE() {
  // Headless runs take the virtual clock, so a scripted game is the same every time.
  RANDSEED = HOST::OPT.HEADLESS ? MILLIS() : uint32_t(std::time(nullptr)) * 2654435761u + MILLIS();
}

int RANDOM(int n) {
  RANDSEED = RANDSEED * 134775813u + 1u;
  if (n <= 0) return 0;
  return int((uint64_t(RANDSEED) * uint64_t(n)) >> 32);
}

} // namespace PC
