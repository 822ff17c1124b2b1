// firstframe PROGRAM [ARGS...]: starts PROGRAM and prints the milliseconds from its start to the
// moment its window is on the screen (mapped), then leaves it running and prints its pid.
#include <X11/Xlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: firstframe PROGRAM [ARGS...]\n");
    return 2;
  }
  Display *d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "firstframe: no display\n");
    return 1;
  }
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  XSync(d, False);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    // The caller reads our output to its end: the program must not hold it open.
    if (!std::freopen("/dev/null", "w", stdout)) _exit(126);
    execv(argv[1], argv + 1);
    _exit(127);
  }
  for (;;) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == MapNotify) break;
  }
  auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
  std::printf("%.1f %d\n", ms.count(), int(pid));
  XCloseDisplay(d);
  return 0;
}
