#include "runtime/signals.h"

#include "runtime/host.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace PC::HOST {

namespace {

volatile sig_atomic_t ENDSIGNAL = 0;
int PIPE[2] = {-1, -1};

void NOTE(int sig) {
  ENDSIGNAL = sig;
  // A self-pipe: a wait on the pipe wakes even when the signal came just before it began.
  if (PIPE[1] >= 0) {
    char c = 1;
    ssize_t n = write(PIPE[1], &c, 1);
    (void)n;
  }
}

} // namespace

void CATCHENDSIGNALS() {
  if (PIPE[0] < 0 && pipe2(PIPE, O_NONBLOCK | O_CLOEXEC) != 0) PIPE[0] = PIPE[1] = -1;
  struct sigaction sa = {};
  sa.sa_handler = NOTE;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &sa, nullptr);
}

int ENDSIGNALFD() {
  return PIPE[0];
}

void ENDIFSIGNALLED() {
  if (!ENDSIGNAL) return;
  int sig = ENDSIGNAL;
  ENDSIGNAL = 0; // the end itself may wait (the printer's last sheet) and ask again
  ENDBYSIGNAL(sig);
}

} // namespace PC::HOST
