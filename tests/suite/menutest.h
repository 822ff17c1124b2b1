// Running MENU in a child and the picture a menu should make, for the tests of both forms.
#pragma once

#include "suitetest.h"

#include "graphics/minigrx.h"
#include "suite/qbunit.h"

#include <string>
#include <vector>

namespace MENUTEST {

struct MENUCALL {
  std::vector<std::string> MTEXT; // title, then the items
  int CX = 160, Y = 64;
  std::string ECODE;
  bool REDRAW = true, SE = false; // the variant's two flags
  bool CGA = false;
};

inline MENUCALL CALL(std::vector<std::string> mtext, int cx = 160, int y = 64) {
  MENUCALL m;
  m.MTEXT = std::move(mtext);
  m.CX = cx;
  m.Y = y;
  return m;
}

struct MENURESULT {
  int CODE = -1;
  int KEY = -1, S = 0;
  int FC = -1, BC = -1;
  std::vector<uint8_t> SCREEN; // when MENU returned
  std::string DIR;
};

inline MENURESULT RUNMENU(const MENUCALL &m, const std::string &script) {
  SUITETEST::CHILD c = SUITETEST::RUN(
      script,
      [m] {
        for (size_t i = 0; i < m.MTEXT.size(); i++) QBUNIT::MTEXT[i] = m.MTEXT[i];
        SUITETEST::PATTERN();
        char key = 0;
        int s = 0;
#ifdef QB_MODQBU
        QBUNIT::MENU(m.CX, m.Y, int(m.MTEXT.size()) - 1, m.ECODE, key, s, m.REDRAW, m.SE);
#else
        QBUNIT::MENU(m.CX, m.Y, int(m.MTEXT.size()) - 1, m.ECODE, key, s);
#endif
        std::vector<uint8_t> screen = SUITETEST::SCREEN();
        std::string out = std::to_string(int(uint8_t(key))) + " " + std::to_string(s) + " " +
                          std::to_string(MINIGRX::GRXCONFIG.FC) + " " +
                          std::to_string(MINIGRX::GRXCONFIG.BC) + "\n";
        out.append(screen.begin(), screen.end());
        return out;
      },
      m.CGA ? std::vector<std::string>{"--display=cga"} : std::vector<std::string>{});
  MENURESULT r;
  r.CODE = c.CODE;
  r.DIR = c.DIR;
  size_t nl = c.OUT.find('\n');
  if (nl == std::string::npos || c.OUT.size() != nl + 1 + 64000) return r;
  std::sscanf(c.OUT.c_str(), "%d %d %d %d", &r.KEY, &r.S, &r.FC, &r.BC);
  r.SCREEN.assign(c.OUT.begin() + long(nl + 1), c.OUT.end());
  return r;
}

// The menu over the pattern: the white box with its frame and title rule, the title and the items
// black on white, and the highlight on item HIGHLIGHT + 1 (none when -1). MARGIN: the box's room
// beside the widest line (8, or 12 in the states database's form).
inline std::vector<uint8_t> MENUPICTURE(const MENUCALL &m, int margin, int highlight) {
  SUITETEST::PICTURE p = SUITETEST::PATTERNPICTURE(m.CGA ? SUITETEST::CGA : SUITETEST::EGA);
  int white = m.CGA ? 3 : 15;
  int ns = int(m.MTEXT.size()) - 1, l = 0;
  for (auto &t : m.MTEXT) l = std::max(l, int(t.size()));
  int x1 = m.CX - 4 * l - margin, x2 = m.CX + 4 * l + margin - 1, by = m.Y + 10 * ns;
  if (m.REDRAW) {
    p.BAR(x1, m.Y, x2, by + 29, white);
    p.RECTANGLE(x1 + 2, m.Y + 1, x2 - 2, by + 28, 0);
    p.RECTANGLE(x1 + 3, m.Y + 2, x2 - 3, by + 27, 0);
    p.RECTANGLE(x1 + 3, m.Y + 1, x2 - 3, m.Y + 21, 0);
    p.RECTANGLE(x1 + 3, m.Y + 1, x2 - 3, m.Y + 20, 0);
    p.PRINT(m.CX - 4 * int(m.MTEXT[0].size()), m.Y + 8, m.MTEXT[0], 0, white);
  }
  for (int i = 1; i <= ns; i++)
    p.PRINT(m.CX - 4 * int(m.MTEXT[size_t(i)].size()), m.Y + 16 + 10 * i, m.MTEXT[size_t(i)], 0,
            white);
  if (highlight >= 0) p.XBAR(x1 + 4, m.Y + 25 + 10 * highlight, x2 - 4, m.Y + 34 + 10 * highlight);
  return p.PIX;
}

} // namespace MENUTEST
