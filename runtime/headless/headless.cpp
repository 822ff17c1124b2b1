// The backend for tests: the script's timeline on the virtual clock, snapshots and a sound log.
#include "runtime/headless/script.h"
#include "runtime/headless/timeline.h"
#include "runtime/host.h"
#include "runtime/process.h"
#include "runtime/speechhost.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace PC::HOST {

namespace {

using namespace PC::HEADLESS;

// Null when no log was asked for, and again once FINISH has closed it; SOUND writes nothing then.
FILE *SOUNDLOG = nullptr;

// The harness's own failures: what it was told to use cannot be used.
[[noreturn]] void REFUSE(int code, const std::string &what) {
  std::fprintf(stderr, "%s: %s\n", TITLE.c_str(), what.c_str());
  // _Exit neither flushes stdio nor runs exit handlers, so the message is pushed out by hand
  // first.
  std::fflush(stderr);
  std::_Exit(code);
}

void SNAP(const std::string &name) {
  if (!WRITESNAPSHOT(OPT.SNAPDIR, name))
    REFUSE(74, "cannot write snapshot " + OPT.SNAPDIR + "/" + name + ": " + std::strerror(errno));
}

void END() {
  // The snapshot has to come first, because HALT does not return.
  SNAP("final");
  HALT(124);
}

void SOUND(int hz) {
  if (!SOUNDLOG) return;
  uint64_t now = NOWUS();
  int n;
  // Times are in milliseconds, with one truncated decimal only when needed: 1234567 us is logged
  // as 1234.5, and 2000000 us as 2000.
  if (now % 1000)
    n = std::fprintf(SOUNDLOG, "%llu.%llu %d\n", (unsigned long long)(now / 1000),
                     (unsigned long long)(now % 1000 / 100), hz);
  else
    n = std::fprintf(SOUNDLOG, "%llu %d\n", (unsigned long long)(now / 1000), hz);
  if (n < 0) REFUSE(74, "cannot write sound log " + OPT.SOUNDLOG + ": " + std::strerror(errno));
}

void FINISH() {
  if (SOUNDLOG && std::fclose(SOUNDLOG) != 0) {
    // The stream is gone even when fclose fails, so the pointer is cleared before anything else
    // can use it.
    SOUNDLOG = nullptr;
    REFUSE(74, "cannot write sound log " + OPT.SOUNDLOG);
  }
  SOUNDLOG = nullptr;
}

BACKEND HEADLESSBACKEND = {HEADLESS::POLL, HEADLESS::WAIT, SOUND, HEADLESS::MILLIS, FINISH};

// A script is read from a file or from a pipe (--script=/dev/stdin, the shell's <(...)).
std::string READSCRIPT(const std::string &path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0)
    REFUSE(64, "cannot read script " + path + ": " + std::strerror(errno));
  // On some systems fopen succeeds on a folder and only the read fails, so folders are refused by
  // their mode.
  if (S_ISDIR(st.st_mode)) REFUSE(64, "cannot read script " + path + ": a folder");
  FILE *f = std::fopen(path.c_str(), "rb");
  if (!f) REFUSE(64, "cannot read script " + path + ": " + std::strerror(errno));
  std::string text;
  char buf[65536];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  // fread returns 0 both at the end and on an error; ferror tells them apart and must be asked
  // before fclose.
  bool bad = std::ferror(f);
  std::fclose(f);
  if (bad) REFUSE(64, "cannot read script " + path);
  return text;
}

} // namespace

void STARTHEADLESS() {
  MOUSEPRESENT = OPT.MOUSE == 1;
  std::vector<CMD> script;
  if (!OPT.SCRIPT.empty()) {
    std::string error;
    if (!PARSESCRIPT(READSCRIPT(OPT.SCRIPT), script, error))
      REFUSE(64, "script " + OPT.SCRIPT + ": " + error);
  }
  struct stat st;
  if (stat(OPT.SNAPDIR.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    REFUSE(64, "snapshot folder " + OPT.SNAPDIR + " is not a folder");
  // Creating a file in a folder takes both write and search permission.
  if (access(OPT.SNAPDIR.c_str(), W_OK | X_OK) != 0)
    REFUSE(64, "cannot write to snapshot folder " + OPT.SNAPDIR + ": " + std::strerror(errno));
  if (!OPT.SOUNDLOG.empty()) {
    SOUNDLOG = std::fopen(OPT.SOUNDLOG.c_str(), "w");
    if (!SOUNDLOG)
      REFUSE(64, "cannot write sound log " + OPT.SOUNDLOG + ": " + std::strerror(errno));
    // Line buffering hands over each finished line at once, so a later _Exit in REFUSE does not
    // lose it.
    std::setvbuf(SOUNDLOG, nullptr, _IOLBF, 0);
  }
  // The backend is installed only after the script, the snapshot folder and the sound log have
  // passed their checks.
  ACTIVE = &HEADLESSBACKEND;
  SPEECHSTART(nullptr);
  BEGIN(script, FRONTEND{SNAP, END});
}

} // namespace PC::HOST
