/*
 * Turns icon text into binary frames. PARSEICONS gathers pixel rows in a FRAME until a "=" line or
 * the end of the text, then EMITFRAME appends it to OUT as width in bytes, height, the plane of
 * 'X' bits and the plane of 'O' bits. An error stops the parse, with the frames before it still in
 * OUT.
 */
#include "iconsource.h"

#include <sstream>

namespace ICONSOURCE {

namespace {

struct FRAME {
  int FIRSTLINE = 0;
  std::vector<std::string> ROWS;
};

bool EMITFRAME(const FRAME &F, size_t STRIDE, std::vector<uint8_t> &OUT, std::string &ERR) {
  if (F.ROWS.empty()) {
    ERR = "line " + std::to_string(F.FIRSTLINE) + ": a frame without rows";
    return false;
  }
  // Rows may differ in length: the longest sets the width, rounded up to whole bytes (17 pixels
  // take 3), and pixels a shorter row lacks stay clear in both planes, like '.'.
  size_t widest = 0;
  for (const std::string &r : F.ROWS) widest = r.size() > widest ? r.size() : widest;
  size_t w = (widest + 7) / 8, h = F.ROWS.size();
  // Width and height are each stored in one byte.
  if (w > 255 || h > 255) {
    ERR = "line " + std::to_string(F.FIRSTLINE) + ": a frame is at most 2040 pixels wide and " +
          "255 rows high";
    return false;
  }
  size_t size = 2 + 2 * w * h;
  if (STRIDE > 0 && size > STRIDE) {
    ERR = "line " + std::to_string(F.FIRSTLINE) + ": a frame of " + std::to_string(w * 8) + " x " +
          std::to_string(h) + " pixels takes " + std::to_string(size) + " bytes, more than the " +
          std::to_string(STRIDE) + " of a frame";
    return false;
  }
  std::vector<uint8_t> black(w * h, 0), white(w * h, 0);
  for (size_t y = 0; y < h; y++)
    for (size_t x = 0; x < F.ROWS[y].size(); x++) {
      uint8_t bit = uint8_t(0x80 >> (x % 8));
      if (F.ROWS[y][x] == 'X') black[y * w + x / 8] |= bit;
      if (F.ROWS[y][x] == 'O') white[y * w + x / 8] |= bit;
    }
  OUT.push_back(uint8_t(w));
  OUT.push_back(uint8_t(h));
  OUT.insert(OUT.end(), black.begin(), black.end());
  OUT.insert(OUT.end(), white.begin(), white.end());
  // Zero padding starts each frame at a multiple of STRIDE: 24 x 10 pixels take 62 bytes, so a
  // STRIDE of 64 adds 2. With 0, frames lie back to back.
  if (STRIDE > 0) OUT.resize(OUT.size() + STRIDE - size, 0);
  return true;
}

} // namespace

bool PARSEICONS(const std::string &TEXT, std::vector<uint8_t> &OUT, std::string &ERR,
                size_t STRIDE) {
  OUT.clear();
  std::istringstream in(TEXT);
  std::string line;
  int number = 0;
  FRAME frame;
  frame.FIRSTLINE = 1;
  while (std::getline(in, line)) {
    number++;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line == "=") {
      if (!EMITFRAME(frame, STRIDE, OUT, ERR)) return false;
      frame = FRAME();
      // Stands until the first row replaces it, so an empty frame is reported at its opening "=".
      frame.FIRSTLINE = number;
      continue;
    }
    for (size_t x = 0; x < line.size(); x++)
      if (line[x] != '.' && line[x] != 'X' && line[x] != 'O') {
        ERR = "line " + std::to_string(number) + ", column " + std::to_string(x + 1) + ": '" +
              line[x] + "' is no pixel ('.', 'X' or 'O')";
        return false;
      }
    if (frame.ROWS.empty()) frame.FIRSTLINE = number;
    frame.ROWS.push_back(line);
  }
  // The last frame has no "=" after it; a text that is empty or ends in "=" therefore fails here.
  return EMITFRAME(frame, STRIDE, OUT, ERR);
}

} // namespace ICONSOURCE
