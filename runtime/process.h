// Start and end of a program on the host PC.
#pragma once

namespace PC {

// Read the host's options and start the backend. NAME is the program's own short name (in the
// host's messages); WINDOW, the name the pupil knows it by, titles its window (NAME when not
// given). Bad options: one usage line on stderr and exit code 64.
void START(int argc, char **argv, const char *name, const char *window = nullptr);
// End the program with CODE, after the switch back to text mode.
[[noreturn]] void HALT(int code);
// The run time's error exit: one error line, the error number as exit code; under the launcher
// (QUILLABEE_LAUNCHER set) exit code RUNERRORLAUNCHED, which the launcher reads as a failure.
constexpr int RUNERRORLAUNCHED = 1;
[[noreturn]] void RUNERROR(int code);
// One line on stderr about something the program itself passes over in silence.
void HOSTWARNING(const char *text);
// Shorthand for loaders: RUNERROR(io) unless io is 0.
inline void CHECKIO(int io) {
  if (io != 0) RUNERROR(io);
}

} // namespace PC
