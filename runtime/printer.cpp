// LPT1 as a host gives it: a file the printout is appended to, or a command (a desktop's print
// queue) that takes each print job on its standard input.
//
// A job is one sheet: what the program writes up to and including the form feed that ends an
// entry or a list (a write that ends in a form feed). The printer takes the sheet whole when the
// form feed comes, and the write that holds the form feed tells the program at once whether the
// sheet got out: the file was appended to, or the command took the sheet and ended well within
// JOBBOUNDMS. A sheet that did not get out stays with the printer and the write fails, as a printer
// off line fails it; when the program writes the form feed again (ENTER at its printer message) the
// whole sheet goes again, and whatever the program writes instead joins the sheet, as lines sent to
// a printer that went off line stay in it. Nothing printed is lost or doubled.
#include "runtime/printer.h"

#include "runtime/host.h"
#include "runtime/process.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace PC {

namespace HOST {
bool PRINTEROFFLINE = false;
std::string PRINTERJOB;
} // namespace HOST

namespace {

// How long a sheet may take to get out: a command that has not ended by then has hung and is
// ended; a printer file that another copy of the program keeps locked that long is off line.
constexpr int JOBBOUNDMS = 10000;
// A command asked to end that has not ended after this is killed.
constexpr int ENDGRACEMS = 1000;
constexpr int STEPMS = 10;

bool REFUSED = false;    // the sheet did not get out the last time it was sent
bool DELIVERING = false; // a sheet is being sent (the window may be closed meanwhile)
pid_t JOBPID = -1;       // the command taking it

int64_t NOWMS() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// A moment of waiting for the printer. The window goes on answering meanwhile (it redraws, its
// close button ends the program); a headless run's virtual clock stands still, so a script's
// timings do not hang on how long a command takes.
void PAUSE() {
  int64_t start = NOWMS();
  if (HOST::ACTIVE && !HOST::OPT.HEADLESS) HOST::IDLE(STEPMS);
  int64_t left = STEPMS - (NOWMS() - start);
  if (left > 0) poll(nullptr, 0, int(left));
}

bool WRITEALL(int fd, const std::string &text, int64_t deadline) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n > 0) {
      done += size_t(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN && NOWMS() < deadline) {
      PAUSE();
    } else {
      return false;
    }
  }
  return true;
}

// The sheet appended to the printer's file whole, or not at all: a write that fails part way
// (a full disk) is cut back off. The file is locked while it is written, so two copies of the
// program printing to one file put their sheets one after the other.
bool FILEDELIVER(const std::string &text) {
  const int64_t deadline = NOWMS() + JOBBOUNDMS;
  // Only a regular file: a link planted in its place leads nowhere, a pipe or a device is none.
  int fd = open(HOST::OPT.PRINTER.c_str(),
                O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  struct stat st;
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  while (ok && flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ok = (errno == EWOULDBLOCK || errno == EINTR) && NOWMS() < deadline;
    if (ok) PAUSE();
  }
  if (ok && fstat(fd, &st) == 0) {
    // A file size limit fails the write instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!WRITEALL(fd, text, deadline)) {
      ok = false;
      if (ftruncate(fd, st.st_size) != 0) HOSTWARNING("cannot cut back a failed print");
    }
  } else {
    ok = false;
  }
  return close(fd) == 0 && ok;
}

// Ends the command's process group: asked first, then killed.
void ENDCOMMAND(pid_t pid) {
  kill(-pid, SIGTERM);
  const int64_t until = NOWMS() + ENDGRACEMS;
  while (waitpid(pid, nullptr, WNOHANG) == 0) {
    if (NOWMS() >= until) {
      kill(-pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      break;
    }
    poll(nullptr, 0, STEPMS);
  }
}

// Starts the command in a process group of its own with a pipe to its standard input; the pid,
// or -1 when it cannot be started.
pid_t STARTCOMMAND(int &in) {
  // A command that ends early must not end the program: the write to it just fails.
  std::signal(SIGPIPE, SIG_IGN);
  int fds[2], status[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return -1;
  if (pipe2(status, O_CLOEXEC) != 0) {
    close(fds[0]);
    close(fds[1]);
    return -1;
  }
  pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    std::signal(SIGPIPE, SIG_DFL);
    std::signal(SIGXFSZ, SIG_DFL);
    dup2(fds[0], 0);
    int devnull = open("/dev/null", O_WRONLY);
    if (devnull >= 0) dup2(devnull, 1);
    std::vector<char *> argv;
    for (auto &a : HOST::OPT.PRINTCOMMAND) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    char failed = 1;
    ssize_t n = write(status[1], &failed, 1);
    (void)n;
    _exit(127);
  }
  if (pid > 0) setpgid(pid, pid); // whichever of the two runs first
  close(fds[0]);
  close(status[1]);
  char failed = 0;
  // The status pipe closes on a successful exec and carries a byte when the exec failed.
  ssize_t got;
  do got = pid > 0 ? read(status[0], &failed, 1) : -1;
  while (got < 0 && errno == EINTR);
  close(status[0]);
  if (got != 0) {
    close(fds[1]);
    if (pid > 0) waitpid(pid, nullptr, 0);
    return -1;
  }
  fcntl(fds[1], F_SETFL, O_NONBLOCK);
  in = fds[1];
  return pid;
}

// The sheet through the command: true when it took it all and ended well in time. A command that
// has not ended by then is ended.
bool COMMANDDELIVER(const std::string &text) {
  const int64_t deadline = NOWMS() + JOBBOUNDMS;
  int in = -1;
  pid_t pid = STARTCOMMAND(in);
  if (pid < 0) return false;
  JOBPID = pid;
  bool sent = WRITEALL(in, text, deadline);
  close(in);
  int status = 0;
  pid_t ended;
  while ((ended = waitpid(pid, &status, WNOHANG)) == 0 && NOWMS() < deadline) PAUSE();
  if (ended == 0) {
    HOSTWARNING("the print command did not end: it was stopped");
    ENDCOMMAND(pid);
  }
  JOBPID = -1;
  return sent && ended == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool DELIVER() {
  DELIVERING = true;
  bool ok = HOST::OPT.PRINTCOMMAND.empty() ? FILEDELIVER(HOST::PRINTERJOB)
                                           : COMMANDDELIVER(HOST::PRINTERJOB);
  DELIVERING = false;
  REFUSED = !ok;
  if (ok) HOST::PRINTERJOB.clear();
  return ok;
}

} // namespace

namespace HOST {

void PRINTEREXIT() {
  if (DELIVERING) {
    // The program ends while a sheet is on its way (the window was closed): it goes no further.
    if (JOBPID > 0) ENDCOMMAND(JOBPID);
    HOSTWARNING("the program ended while printing: the last sheet did not reach the printer");
  } else if (REFUSED) {
    // The pupil saw the printer message and left: the sheet is not tried again.
    HOSTWARNING("the last print job did not reach the printer");
  } else if (!PRINTERJOB.empty() && !DELIVER()) {
    // An unfinished sheet (printing abandoned part way) goes out as it is.
    HOSTWARNING("the last print job did not reach the printer");
  }
  PRINTERJOB.clear();
  REFUSED = false;
}

} // namespace HOST

bool LPTWRITE(std::string_view text) {
  if (HOST::PRINTEROFFLINE) return false;
  const size_t before = HOST::PRINTERJOB.size();
  HOST::PRINTERJOB += text;
  if (text.empty() || text.back() != '\f') return true;
  if (DELIVER()) return true;
  HOST::PRINTERJOB.resize(before); // the form feed is written again, or the sheet goes on
  return false;
}

} // namespace PC
