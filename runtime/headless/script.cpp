#include "runtime/headless/script.h"

#include "runtime/host.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace PC::HEADLESS {

namespace {

int KEYNAME(const std::string &n) {
  static const struct {
    const char *NAME;
    int KEY;
  } names[] = {{"ENTER", HOST::HK_ENTER},   {"ESC", HOST::HK_ESC},   {"BACKSPACE", HOST::HK_BACKSPACE},
               {"TAB", HOST::HK_TAB},       {"SPACE", ' '},          {"UP", HOST::HK_UP},
               {"DOWN", HOST::HK_DOWN},     {"LEFT", HOST::HK_LEFT}, {"RIGHT", HOST::HK_RIGHT},
               {"HOME", HOST::HK_HOME},     {"END", HOST::HK_END},   {"PGUP", HOST::HK_PGUP},
               {"PGDN", HOST::HK_PGDN},     {"INS", HOST::HK_INS},   {"DEL", HOST::HK_DEL},
               {"KPDOT", HOST::HK_KPDOT}};
  if (n.size() == 1 && n[0] > 32 && n[0] < 127) return n[0];
  for (auto &e : names)
    if (n == e.NAME) return e.KEY;
  if (n.size() >= 2 && n[0] == 'F' && std::strspn(n.c_str() + 1, "0123456789") == n.size() - 1) {
    int f = std::atoi(n.c_str() + 1);
    if (f >= 1 && f <= 10) return HOST::HK_F1 + f - 1;
  }
  if (n.size() == 3 && n[0] == 'K' && n[1] == 'P' && n[2] >= '0' && n[2] <= '9')
    return HOST::HK_KP0 + (n[2] - '0');
  return -1;
}

bool NUMBER(const std::string &s, int &v) {
  if (s.empty() || s.size() > 9 || std::strspn(s.c_str(), "0123456789") != s.size()) return false;
  v = std::atoi(s.c_str());
  return true;
}

int BUTTONMASK(const std::string &s) {
  if (s == "left") return 1;
  if (s == "right") return 2;
  if (s == "both") return 3;
  return 0;
}

} // namespace

bool PARSESCRIPT(const std::string &text, std::vector<CMD> &out, std::string &error) {
  std::istringstream in(text);
  std::string line;
  int no = 0;
  while (std::getline(in, line)) {
    no++;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::string rest = line.substr(first);
    size_t sp = rest.find(' ');
    std::string cmd = rest.substr(0, sp);
    std::string args = sp == std::string::npos ? "" : rest.substr(sp + 1);
    std::istringstream as(args);
    std::vector<std::string> w;
    for (std::string t; as >> t;) w.push_back(t);
    auto bad = [&](const std::string &why) {
      error = "line " + std::to_string(no) + ": " + why;
      return false;
    };
    CMD c;
    c.KIND = C_KEY;
    c.LINE = no;
    if (cmd == "key" || cmd == "typeahead") {
      if (w.empty() || w.size() > 2) return bad("key name expected");
      int k = KEYNAME(w[0]);
      if (k < 0) return bad("bad key name: " + w[0]);
      int times = 1;
      if (w.size() == 2) {
        if (w[1].size() < 2 || w[1][0] != 'x' || !NUMBER(w[1].substr(1), times) || times < 1)
          return bad("bad repeat: " + w[1]);
      }
      c.KIND = cmd == "key" ? C_KEY : C_TYPEAHEAD;
      c.A = k;
      for (int i = 0; i < times; i++) out.push_back(c);
    } else if (cmd == "type") {
      for (char ch : args) {
        if (ch < 32 || ch > 126) return bad("unprintable character in type");
        c.KIND = C_KEY;
        c.A = ch;
        out.push_back(c);
      }
    } else if (cmd == "mouse") {
      int x, y;
      if (w.size() != 2 || !NUMBER(w[0], x) || !NUMBER(w[1], y) || x > 319 || y > 199)
        return bad("mouse X Y expected (0-319, 0-199)");
      c.KIND = C_MOUSE;
      c.A = x;
      c.B = y;
      out.push_back(c);
    } else if (cmd == "press" || cmd == "release" || cmd == "click") {
      int m = w.size() == 1 ? BUTTONMASK(w[0]) : 0;
      if (!m || (cmd == "click" && m == 3)) return bad(cmd + " needs a button");
      c.KIND = C_BUTTONS;
      c.A = m;
      c.B = cmd != "release";
      out.push_back(c);
      if (cmd == "click") {
        c.B = 0;
        out.push_back(c);
      }
    } else if (cmd == "wait") {
      if (w.size() != 1 || !NUMBER(w[0], c.A)) return bad("wait MS expected");
      c.KIND = C_WAIT;
      out.push_back(c);
    } else if (cmd == "snap") {
      if (w.size() != 1 || w[0].find('/') != std::string::npos || w[0][0] == '.')
        return bad("snap NAME expected");
      c.KIND = C_SNAP;
      c.TEXT = w[0];
      out.push_back(c);
    } else if (cmd == "numlock") {
      if (w.size() != 1 || (w[0] != "on" && w[0] != "off")) return bad("numlock on|off expected");
      c.KIND = C_NUMLOCK;
      c.A = w[0] == "on";
      out.push_back(c);
    } else if (cmd == "disk") {
      static const char *ops[] = {"unprotect", "protect", "eject", "insert"};
      int op = -1;
      for (int i = 0; i < 4; i++)
        if (w.size() == 1 && w[0] == ops[i]) op = i;
      if (op < 0) return bad("disk protect|unprotect|eject|insert expected");
      c.KIND = C_DISK;
      c.A = op;
      out.push_back(c);
    } else if (cmd == "printer") {
      if (w.size() != 1 || (w[0] != "offline" && w[0] != "online"))
        return bad("printer offline|online expected");
      c.KIND = C_PRINTER;
      c.A = w[0] == "offline";
      out.push_back(c);
    } else {
      return bad("unknown command: " + cmd);
    }
  }
  return true;
}

} // namespace PC::HEADLESS
