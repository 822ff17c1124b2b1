// Time, the speaker and the run time's random numbers.
#pragma once

#include <cstdint>

namespace PC {

// Wait MS milliseconds.
void DELAY(int ms);
// Sound a tone of HZ on the speaker until NOSOUND.
void SOUND(int hz);
void NOSOUND();
// Milliseconds since the program started (virtual time when headless).
uint32_t MILLIS();
// The run time's random generator: RANDOMIZE seeds it from the clock, RANDOM(N) gives 0..N-1.
void RANDOMIZE();
int RANDOM(int n);
extern uint32_t RANDSEED;

} // namespace PC
