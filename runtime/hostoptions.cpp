// The host's options: the command line, and before it the settings file a teacher writes once.
#include "runtime/host.h"
#include "runtime/xdgdirs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#ifndef QB_VERSION
#define QB_VERSION "0"
#endif

namespace PC::HOST {

namespace {

// TEXT as a message may show it: each byte that is not a printable ASCII character (and the
// backslash) written as \xNN, cut to at most MAX characters and "...".
std::string QUOTE(const std::string &text, size_t max = 60) {
  std::string out;
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    char piece[5] = {ch, 0};
    if (c < 32 || c >= 127 || c == '\\') std::snprintf(piece, sizeof piece, "\\x%02X", c);
    if (out.size() + std::strlen(piece) > max) return out + "...";
    out += piece;
  }
  return out;
}

// The words of TEXT as the shell splits a command line, without a shell: blanks separate them,
// '...' and "..." keep blanks and each other's quote in a word, and a backslash takes the next
// character as it is (within "...", only before " and \\). Nothing is expanded or run. False when
// a quote is not closed or nothing is named.
bool WORDS(const std::string &text, std::vector<std::string> &words) {
  words.clear();
  std::string word;
  bool inword = false;
  for (size_t i = 0; i < text.size(); i++) {
    char c = text[i];
    if (c == ' ' || c == '\t') {
      if (inword) words.push_back(word);
      word.clear();
      inword = false;
      continue;
    }
    inword = true;
    if (c == '\\' && i + 1 < text.size()) {
      word += text[++i];
    } else if (c == '\'' || c == '"') {
      size_t end = i + 1;
      for (; end < text.size() && text[end] != c; end++) {
        if (c == '"' && text[end] == '\\' && end + 1 < text.size() &&
            (text[end + 1] == '"' || text[end + 1] == '\\'))
          end++;
        word += text[end];
      }
      if (end >= text.size()) return false;
      i = end;
    } else {
      word += c;
    }
  }
  if (inword) words.push_back(word);
  return !words.empty();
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
    if (v != "yes" && v != "no") return message = "bad fullscreen: " + QUOTE(v), false;
    OPT.FULLSCREEN = v == "yes";
  } else if (value("--display", v)) {
    if (v != "ega" && v != "cga") return message = "bad display: " + QUOTE(v), false;
    OPT.EGA = v == "ega";
  } else if (value("--mouse", v)) {
    if (v != "yes" && v != "no") return message = "bad mouse: " + QUOTE(v), false;
    OPT.MOUSE = v == "yes";
  } else if (value("--printer", v) && !v.empty())
    OPT.PRINTER = v;
  else if (value("--print-command", v)) {
    std::vector<std::string> words;
    if (!WORDS(v, words)) return message = "bad print-command: " + QUOTE(v), false;
    OPT.PRINTCOMMAND = words;
  } else if (a == "--speak")
    OPT.SPEAK = true;
  else if (value("--speak", v)) {
    if (v != "yes" && v != "no") return message = "bad speak: " + QUOTE(v), false;
    OPT.SPEAK = v == "yes";
  } else if (value("--scale", v)) {
    char *end = nullptr;
    long n = std::strtol(v.c_str(), &end, 10);
    if (v.empty() || *end || n < 1 || n > 16) return message = "bad scale: " + QUOTE(v), false;
    OPT.SCALE = int(n);
  } else if (fromfile)
    return message = "unknown setting: " + QUOTE(a.substr(2)), false;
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
    return message = "unknown option: " + QUOTE(a), false;
  return true;
}

// A settings file is read only when it is a regular file of at most this size: a pipe, a device
// or a runaway file in its place must neither hang the start nor flood the terminal.
constexpr size_t MAXSETTINGSBYTES = 64 * 1024;
// The printer's file of the installed suite, in the pupil's documents folder.
constexpr const char *PRINTOUTNAME = "Quillabee printout.txt";
// Bad lines said of one file, at most; the rest are counted.
constexpr int MAXSETTINGSWARNINGS = 10;

// The settings files from the least important to the most: each of $XDG_CONFIG_DIRS (the
// system's, /etc/xdg, where a teacher sets the room's), the one named first last, then the
// user's, so that a later line wins over an earlier one.
std::vector<std::string> SETTINGSFILES() {
  std::vector<std::string> files;
  std::vector<std::string> dirs = CONFIGDIRS();
  for (auto d = dirs.rbegin(); d != dirs.rend(); ++d)
    files.push_back(*d + "/quillabee/quillabee.conf");
  if (std::string home = CONFIGHOME(); !home.empty())
    files.push_back(home + "/quillabee/quillabee.conf");
  return files;
}

void READSETTINGS() {
  for (const std::string &path : SETTINGSFILES()) {
    std::string text, why;
    std::vector<std::string> said;
    if (READSMALLFILE(path, MAXSETTINGSBYTES, text, why))
      said = APPLYSETTINGS(text, path);
    else if (!why.empty())
      said.push_back(QUOTE(path, 4096) + ": not read: " + why);
    for (const std::string &line : said)
      std::fprintf(stderr, "%s: %s\n", TITLE.c_str(), line.c_str());
  }
}

} // namespace

std::vector<std::string> APPLYSETTINGS(const std::string &text, const std::string &name) {
  std::vector<std::string> said;
  std::string where = QUOTE(name, 4096), message;
  int bad = 0;
  size_t start = 0;
  for (int n = 1; start < text.size(); n++) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.pop_back();
    size_t s = line.find_first_not_of(" \t");
    if (s == std::string::npos || line[s] == '#') continue;
    std::string a = line.substr(s);
    if (a.compare(0, 2, "--") != 0) a = "--" + a;
    if (OPTION(a, true, message) || ++bad > MAXSETTINGSWARNINGS) continue;
    said.push_back(where + ":" + std::to_string(n) + ": " + message);
  }
  if (bad > MAXSETTINGSWARNINGS)
    said.push_back(where + ": " + std::to_string(bad - MAXSETTINGSWARNINGS) + " more bad lines");
  return said;
}

const char *const USAGE[] = {
    "--display=ega|cga      the display the program finds (ega)",
    "--mouse=yes|no         whether a mouse is there (yes in a window, no headless)",
    "--scale=N              the window's size: N times 320 x 240 (fits the desktop)",
    "--fullscreen           start fullscreen (Alt+Enter switches)",
    "--speak                read the screen aloud (Shift+F11 switches, F11 repeats)",
    "--printer=PATH         the file the printer writes to, appended (LPT1.PRN; installed:"
    " ~/Documents/Quillabee printout.txt)",
    "--print-command=CMD    each print job to the standard input of CMD [ARG...], quoted as"
    " for the shell, no shell run",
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
  // Installed, the printer's file is one a pupil finds: in the documents folder, not in the hidden
  // copy of the disk.
  if (std::getenv("QUILLABEE_INSTALLED"))
    if (std::string docs = DOCUMENTSFOLDER(); !docs.empty())
      OPT.PRINTER = docs + "/" + PRINTOUTNAME;
  // The installed command asks whether the command line is good before it makes anything; the
  // settings files are then left to the run itself, which names their bad lines once.
  if (!std::getenv("QUILLABEE_CHECKOPTIONS")) READSETTINGS();
  for (int i = 1; i < argc; i++)
    if (!OPTION(argv[i], false, message)) return false;
  if (!OPT.SCRIPT.empty() && !OPT.HEADLESS) return message = "--script needs --headless", false;
  return true;
}

} // namespace PC::HOST
