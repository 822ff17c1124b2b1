/*
 * Turns the text of a test script, one command a line, into a list of CMD records. PARSESCRIPT
 * cuts a line into a name and its arguments, looks the name up in COMMANDS, and has ARGUMENTS fill
 * the record according to the argument kind in that row. Key names go through KEYNAME, which
 * returns a host key code or -1. The first bad line ends the parse with its line number and a
 * reason, and the commands before it are by then already in the output list.
 */
#include "runtime/headless/script.h"

#include "runtime/host.h"

#include <cstring>
#include <sstream>

namespace PC::HEADLESS {

namespace {

// What follows a command's name.
enum ARGS {
  A_KEY,    // a key name and an optional repeat xN
  A_TEXT,   // the rest of the line, blanks included
  A_XY,     // two whole numbers
  A_BUTTON, // left, right or both (a click: left or right)
  A_MS,     // a number of milliseconds
  A_NAME,   // a snapshot name
  A_CHOICE  // one of the words of CHOICES: A becomes its index
};

struct SYNTAX {
  const char *NAME;
  CMDKIND KIND;
  ARGS ARG;
  // Unused places are null, which ends the search in ARGUMENTS; a row with four words fills the
  // array, so that loop also stops at 4.
  const char *CHOICES[4]; // for A_CHOICE: the words in the order of their values
  int B;                  // the B of the command (buttons: down)
  const char *USAGE;
};

// The order of the choice words matters, since the index is the value: numlock off gives 0 and on
// gives 1. The click row has the same kind and B as press; ARGUMENTS and PARSESCRIPT tell it apart
// by its name.
const SYNTAX COMMANDS[] = {
    {"key", C_KEY, A_KEY, {}, 0, "key NAME [xN]"},
    {"typeahead", C_TYPEAHEAD, A_KEY, {}, 0, "typeahead NAME [xN]"},
    {"type", C_TYPE, A_TEXT, {}, 0, "type TEXT"},
    {"mouse", C_MOUSE, A_XY, {}, 0, "mouse X Y"},
    {"press", C_BUTTONS, A_BUTTON, {}, 1, "press left|right|both"},
    {"release", C_BUTTONS, A_BUTTON, {}, 0, "release left|right|both"},
    {"click", C_BUTTONS, A_BUTTON, {}, 1, "click left|right"},
    {"wait", C_WAIT, A_MS, {}, 0, "wait MS"},
    {"snap", C_SNAP, A_NAME, {}, 0, "snap NAME"},
    {"numlock", C_NUMLOCK, A_CHOICE, {"off", "on"}, 0, "numlock on|off"},
    {"disk",
     C_DISK,
     A_CHOICE,
     {"unprotect", "protect", "eject", "insert"},
     0,
     "disk protect|unprotect|eject|insert"},
    {"printer", C_PRINTER, A_CHOICE, {"online", "offline"}, 0, "printer offline|online"},
};

// SPACE needs a name because arguments are split at blanks, so a bare blank never arrives as a
// word.
const struct {
  const char *NAME;
  int KEY;
} KEYNAMES[] = {
    {"ENTER", HOST::HK_ENTER}, {"ESC", HOST::HK_ESC},   {"BACKSPACE", HOST::HK_BACKSPACE},
    {"TAB", HOST::HK_TAB},     {"SPACE", ' '},          {"UP", HOST::HK_UP},
    {"DOWN", HOST::HK_DOWN},   {"LEFT", HOST::HK_LEFT}, {"RIGHT", HOST::HK_RIGHT},
    {"HOME", HOST::HK_HOME},   {"END", HOST::HK_END},   {"PGUP", HOST::HK_PGUP},
    {"PGDN", HOST::HK_PGDN},   {"INS", HOST::HK_INS},   {"DEL", HOST::HK_DEL},
    {"KPDOT", HOST::HK_KPDOT}};

bool DIGITS(const std::string &s) {
  return !s.empty() && std::strspn(s.c_str(), "0123456789") == s.size();
}

// A whole number from 0 to MAX (and down to -MAX with SIGNED); TOOBIG tells a number out of range
// from no number at all.
bool NUMBER(const std::string &s, int max, int &v, bool &toobig, bool SIGNED = false) {
  toobig = false;
  // A lone minus sign is not taken as a sign, so it fails the digit test below.
  bool negative = SIGNED && s.size() > 1 && s[0] == '-';
  std::string d = negative ? s.substr(1) : s;
  if (!DIGITS(d)) return false;
  size_t nonzero = d.find_first_not_of('0');
  // Length is tested before stol, which throws on overflow. Leading zeros do not count, so
  // 0000000000012 is still 12. At most nine digits pass, so a MAX above 999999999 could not be
  // reached.
  if (nonzero != std::string::npos && d.size() - nonzero > 9) return toobig = true, false;
  long n = std::stol(d);
  if (n > max) return toobig = true, false;
  // MAX was compared with the magnitude, so the same limit holds on both sides of zero.
  v = int(negative ? -n : n);
  return true;
}

std::vector<std::string> WORDS(const std::string &args) {
  std::istringstream as(args);
  std::vector<std::string> w;
  for (std::string t; as >> t;) w.push_back(t);
  return w;
}

// One command's arguments into C; false with WHY.
bool ARGUMENTS(const SYNTAX &s, const std::string &args, CMD &c, std::string &why) {
  std::vector<std::string> w = WORDS(args);
  bool toobig = false;
  auto expected = [&] {
    why = std::string(s.USAGE) + " expected";
    return false;
  };
  switch (s.ARG) {
  case A_KEY:
    if (w.empty() || w.size() > 2) return expected();
    c.A = KEYNAME(w[0]);
    if (c.A < 0) return why = "bad key name: " + w[0], false;
    if (w.size() == 2) {
      // The order of the tests matters: COUNT is looked at only after NUMBER has set it. x3 gives
      // 3, while x0 is a number but is refused as a bad repeat.
      if (w[1].size() < 2 || w[1][0] != 'x' ||
          !NUMBER(w[1].substr(1), MAXREPEAT, c.COUNT, toobig) || c.COUNT < 1) {
        why = toobig ? "repeat beyond " + std::to_string(MAXREPEAT) + ": " + w[1]
                     : "bad repeat: " + w[1];
        return false;
      }
    }
    return true;
  case A_TEXT:
    // Bytes above 126 are refused whether char is signed or not, since as negative values they
    // fall below 32. A tab is refused too.
    for (char ch : args)
      if (ch < 32 || ch > 126) return why = "unprintable character in type", false;
    c.TEXT = args;
    return true;
  case A_XY:
    if (w.size() != 2 || !NUMBER(w[0], MAXOFFSCREEN, c.A, toobig, true) ||
        !NUMBER(w[1], MAXOFFSCREEN, c.B, toobig, true))
      return expected();
    return true;
  case A_BUTTON:
    // Left is 1, right is 2 and both is their sum, 3; 0 marks a missing, extra or unknown word.
    c.A = w.size() != 1 ? 0 : w[0] == "left" ? 1 : w[0] == "right" ? 2 : w[0] == "both" ? 3 : 0;
    if (!c.A || (std::strcmp(s.NAME, "click") == 0 && c.A == 3)) return expected();
    c.B = s.B;
    return true;
  case A_MS:
    if (w.size() != 1 || !NUMBER(w[0], MAXWAIT, c.A, toobig)) {
      if (toobig) return why = "wait beyond a virtual day: " + w[0], false;
      return expected();
    }
    return true;
  case A_NAME:
    // A slash or a leading dot is refused, so neither ../x nor .x can be a snapshot name. Words
    // are never empty, so the first character exists.
    if (w.size() != 1 || w[0].find('/') != std::string::npos || w[0][0] == '.') return expected();
    c.TEXT = w[0];
    return true;
  case A_CHOICE:
    for (int i = 0; i < 4 && s.CHOICES[i]; i++)
      if (w.size() == 1 && w[0] == s.CHOICES[i]) return c.A = i, true;
    return expected();
  }
  return expected();
}

} // namespace

int KEYNAME(const std::string &n) {
  // A single printable character is its own code, and case counts: a and A are different keys.
  if (n.size() == 1 && n[0] > 32 && n[0] < 127) return n[0];
  for (auto &e : KEYNAMES)
    if (n == e.NAME) return e.KEY;
  if (n == "SHIFT+F11") return HOST::HK_SHIFTF11;
  // F1 to F10 have consecutive codes, so F3 is HK_F1 + 2, while F11 has a code of its own. F05 is
  // refused for its zero, and F12 falls through to -1.
  if (n.size() >= 2 && n.size() <= 3 && n[0] == 'F' && DIGITS(n.substr(1)) && n[1] != '0') {
    int f = std::stoi(n.substr(1));
    if (f >= 1 && f <= 10) return HOST::HK_F1 + f - 1;
    if (f == 11) return HOST::HK_F11;
  }
  if (n.size() == 3 && n[0] == 'K' && n[1] == 'P' && n[2] >= '0' && n[2] <= '9')
    return HOST::HK_KP0 + (n[2] - '0');
  return -1;
}

bool PARSESCRIPT(const std::string &text, std::vector<CMD> &out, std::string &error) {
  std::istringstream in(text);
  std::string line;
  int no = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines are counted too, so the number in an error matches the script as an
    // editor shows it.
    no++;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::string rest = line.substr(first);
    size_t sp = rest.find(' ');
    std::string name = rest.substr(0, sp);
    // Only the one space after the name is dropped; further blanks stay, so type followed by two
    // spaces and hi types a blank first.
    std::string args = sp == std::string::npos ? "" : rest.substr(sp + 1);
    const SYNTAX *s = nullptr;
    for (const SYNTAX &e : COMMANDS)
      if (name == e.NAME) s = &e;
    std::string why = "unknown command: " + name;
    CMD c;
    // C_KEY only fills the field when no command matched; the test below returns before it is
    // used.
    c.KIND = s ? s->KIND : C_KEY;
    c.LINE = no;
    if (!s || !ARGUMENTS(*s, args, c, why)) {
      error = "line " + std::to_string(no) + ": " + why;
      return false;
    }
    // An empty type line types nothing.
    if (c.KIND == C_TYPE && c.TEXT.empty()) continue;
    out.push_back(c);
    // A click is a press, then its release as the next event.
    if (s->ARG == A_BUTTON && std::strcmp(s->NAME, "click") == 0) {
      // The same record goes in twice: click left yields A 1 with B 1, then A 1 with B 0, both
      // with the same line number.
      c.B = 0;
      out.push_back(c);
    }
  }
  return true;
}

} // namespace PC::HEADLESS
