// The window's mode is kept in $XDG_STATE_HOME/quillabee/window, with the launcher that ran the
// program it came from: the launcher is the parent of every program of one run, so a mode left by
// another run (another day, another desktop) is not taken, and the options count again there.
#include "runtime/windowstate.h"

#include "runtime/wholefile.h"
#include "runtime/xdgdirs.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace PC::HOST {

namespace {

constexpr int MAXSIDE = 16384;

std::string STATEFILE() {
  if (!std::getenv("QUILLABEE_LAUNCHER")) return "";
  std::string dir = STATEHOME();
  return dir.empty() ? "" : dir + "/quillabee/window";
}

} // namespace

bool LOADWINDOWSTATE(WINDOWSTATE &state) {
  std::string path = STATEFILE(), text, why;
  if (path.empty() || !READSMALLFILE(path, 1024, text, why)) return false;
  long session = 0;
  char mode[8] = "";
  int w = 0, h = 0;
  if (std::sscanf(text.c_str(), "launcher=%ld\nfullscreen=%3s\nsize=%dx%d", &session, mode, &w,
                  &h) != 4)
    return false;
  if (session != long(getppid()) || w < 1 || h < 1 || w > MAXSIDE || h > MAXSIDE) return false;
  state.FULLSCREEN = std::string(mode) == "yes";
  state.W = w;
  state.H = h;
  return true;
}

void SAVEWINDOWSTATE(const WINDOWSTATE &state) {
  std::string path = STATEFILE();
  if (path.empty() || state.W < 1 || state.H < 1) return;
  std::string dir = path.substr(0, path.rfind('/'));
  // The state folder as the base directory convention makes it: the user's alone.
  for (size_t i = 1; i <= dir.size(); i++)
    if (i == dir.size() || dir[i] == '/') mkdir(dir.substr(0, i).c_str(), 0700);
  WRITEWHOLE(path, "launcher=" + std::to_string(long(getppid())) +
                       "\nfullscreen=" + (state.FULLSCREEN ? "yes" : "no") +
                       "\nsize=" + std::to_string(state.W) + "x" + std::to_string(state.H) + "\n");
}

} // namespace PC::HOST
