// The signals that ask a program to end: SIGTERM, SIGINT (Ctrl+C in the terminal) and SIGHUP. A
// backend that blocks in real time catches them, so that they end the program from any screen
// within a wait's time, with the signal's own status as the shell and the launcher see it.
#pragma once

namespace PC::HOST {

// From now on the three signals are noted, not acted on at once.
void CATCHENDSIGNALS();
// A descriptor that becomes readable when one came (for a backend's poll set); -1 before.
int ENDSIGNALFD();
// When one came: the program ends as HALT ends it, then by the signal itself.
void ENDIFSIGNALLED();

} // namespace PC::HOST
