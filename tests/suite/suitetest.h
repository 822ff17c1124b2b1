// Shared set-up of the suite services' tests: a child process running on a fresh headless PC, a
// drive folder with the disk's font and system icons, and the pictures the tests compare with.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace SUITETEST {

// What a child PC left behind: its exit code, the text its body returned, and its folder (the
// drive, with the snapshots of the script).
struct CHILD {
  int CODE = -1;
  std::string OUT;
  std::string DIR;
};

// A fresh drive folder holding the disk's font and the system icons.
std::string FRESHDRIVE();
// Runs BODY in a child process whose current drive is a fresh drive folder, on a headless PC whose
// input and disk follow SCRIPT, with EXTRA host options (--display=cga). The display is started and
// the suite services' unit has run its start-up before BODY runs; BODY's result comes back in OUT.
CHILD RUN(const std::string &script, const std::function<std::string()> &body,
          const std::vector<std::string> &extra = {});

// Inside a child: the screen as colour numbers of the current mode, row by row (320 x 200).
std::vector<uint8_t> SCREEN();
// Inside a child: a busy picture made of every colour of the mode, so that nothing is blank.
void PATTERN();
// The pattern's colour at (x, y) in a mode of 16 or 4 colours.
int PATTERNCOLOUR(int x, int y, int colours);

// The bytes of a file; empty when missing.
std::vector<uint8_t> FILEBYTES(const std::string &path);
// The disk's font, 8 bytes a glyph.
const std::vector<uint8_t> &FONT();

// A picture being built to compare with a snapshot: colour numbers of one mode.
struct PICTURE {
  bool EGA = true;
  std::vector<uint8_t> PIX = std::vector<uint8_t>(320 * 200, 0);
  uint8_t &AT(int x, int y) { return PIX[size_t(y) * 320 + x]; }
  void BAR(int x1, int y1, int x2, int y2, int c);
  void RECTANGLE(int x1, int y1, int x2, int y2, int c);
  void XBAR(int x1, int y1, int x2, int y2);
  // Text cells from x taken down to the mode's byte, glyph pixels FG, the others BG.
  void PRINT(int x, int y, const std::string &t, int fg, int bg);
  // An icon file's masks at (x, y): black, then white (15, or 3 in CGA mode).
  void ICON(int x, int y, const std::vector<uint8_t> &icon);
};
// The pattern as a picture of the mode.
PICTURE PATTERNPICTURE(bool ega);

// The first place where two screens differ, as "(x, y): got a, want b"; empty when they agree.
std::string DIFFERENCE(const std::vector<uint8_t> &got, const std::vector<uint8_t> &want);

} // namespace SUITETEST
