// The host's options: the command line, and before it the settings file a teacher writes once.
#include "runtime/host.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#ifndef QB_VERSION
#define QB_VERSION "0"
#endif

namespace PC::HOST {

namespace {

// The blank-separated words of TEXT: a print command and its arguments, without a shell.
std::vector<std::string> WORDS(const std::string &text) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) i++;
    size_t j = i;
    while (j < text.size() && text[j] != ' ' && text[j] != '\t') j++;
    if (j > i) words.push_back(text.substr(i, j - i));
    i = j;
  }
  return words;
}

// One option, "--name" or "--name=value"; false with MESSAGE on an unknown one or a bad value.
// Only the options a teacher sets once are taken from the settings file.
bool OPTION(const std::string &a, bool fromfile, std::string &message) {
  auto value = [&](const char *name, std::string &out) {
    std::string p = std::string(name) + "=";
    if (a.compare(0, p.size(), p) != 0) return false;
    out = a.substr(p.size());
    return true;
  };
  std::string v;
  if (a == "--fullscreen")
    OPT.FULLSCREEN = true;
  else if (value("--fullscreen", v)) {
    if (v != "yes" && v != "no") return message = "bad fullscreen: " + v, false;
    OPT.FULLSCREEN = v == "yes";
  } else if (value("--display", v)) {
    if (v != "ega" && v != "cga") return message = "bad display: " + v, false;
    OPT.EGA = v == "ega";
  } else if (value("--mouse", v)) {
    if (v != "yes" && v != "no") return message = "bad mouse: " + v, false;
    OPT.MOUSE = v == "yes";
  } else if (value("--printer", v) && !v.empty())
    OPT.PRINTER = v;
  else if (value("--print-command", v) && !WORDS(v).empty())
    OPT.PRINTCOMMAND = WORDS(v);
  else if (a == "--speak")
    OPT.SPEAK = true;
  else if (value("--speak", v)) {
    if (v != "yes" && v != "no") return message = "bad speak: " + v, false;
    OPT.SPEAK = v == "yes";
  } else if (value("--scale", v)) {
    char *end = nullptr;
    long n = std::strtol(v.c_str(), &end, 10);
    if (v.empty() || *end || n < 1 || n > 16) return message = "bad scale: " + v, false;
    OPT.SCALE = int(n);
  } else if (fromfile)
    return message = "unknown setting: " + a.substr(2), false;
  else if (a == "--headless")
    OPT.HEADLESS = true;
  else if (value("--script", v) && !v.empty())
    OPT.SCRIPT = v;
  else if (value("--snap-dir", v) && !v.empty())
    OPT.SNAPDIR = v;
  else if (value("--sound-log", v) && !v.empty())
    OPT.SOUNDLOG = v;
  else if (value("--speech-log", v) && !v.empty())
    OPT.SPEECHLOG = v;
  else
    return message = "unknown option: " + a, false;
  return true;
}

// $XDG_CONFIG_HOME/quillabee/quillabee.conf: "option=value" a line ("#" starts a comment). A bad
// line is named on stderr and the rest still counts.
void READSETTINGS() {
  std::string dir;
  if (const char *x = std::getenv("XDG_CONFIG_HOME"); x && *x)
    dir = x;
  else if (const char *h = std::getenv("HOME"); h && *h)
    dir = std::string(h) + "/.config";
  else
    return;
  std::string path = dir + "/quillabee/quillabee.conf";
  std::ifstream f(path);
  std::string line, message;
  for (int n = 1; std::getline(f, line); n++) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    size_t s = line.find_first_not_of(" \t");
    if (s == std::string::npos || line[s] == '#') continue;
    std::string a = line.substr(s);
    if (a.compare(0, 2, "--") != 0) a = "--" + a;
    if (!OPTION(a, true, message))
      std::fprintf(stderr, "%s: %s:%d: %s\n", TITLE.c_str(), path.c_str(), n, message.c_str());
  }
}

} // namespace

const char *const USAGE[] = {
    "--display=ega|cga      the display the program finds (ega)",
    "--mouse=yes|no         whether a mouse is there (yes in a window, no headless)",
    "--scale=N              the window's size: N times 320 x 240 (fits the desktop)",
    "--fullscreen           start fullscreen (Alt+Enter switches)",
    "--speak                read the screen aloud (Shift+F11 switches, F11 repeats)",
    "--printer=PATH         the file the printer writes to, appended (LPT1.PRN)",
    "--print-command=CMD    each print job to the standard input of CMD [ARG...], no shell",
    "--headless             no window and no sound, on a virtual clock (for tests)",
    "--script=FILE          the input of a headless run",
    "--snap-dir=DIR         where a headless run's snapshots go (.)",
    "--sound-log=FILE       the speaker's changes in a headless run",
    "--speech-log=FILE      what is read aloud, a line an utterance, with --speak",
    "--help, --version      this list, or the version",
    nullptr};

const char *VERSION() {
  return QB_VERSION;
}

bool PARSEOPTIONS(int argc, char **argv, std::string &message) {
  OPT = OPTIONS();
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    if (a == "--help") return message = "help", true;
    if (a == "--version") return message = "version", true;
  }
  message.clear();
  READSETTINGS();
  for (int i = 1; i < argc; i++)
    if (!OPTION(argv[i], false, message)) return false;
  if (!OPT.SCRIPT.empty() && !OPT.HEADLESS) return message = "--script needs --headless", false;
  return true;
}

} // namespace PC::HOST
