/*
 * Builds the test disk's pictures and icons from computed shapes. WRITE makes each one in memory
 * through PICTURE or ICON and hands the bytes to SAVE. PICTURENUMBER reads back from the screen
 * the mark that PICTURE drew, so the step of 8 pixels and colour 14 must stay the same in both.
 */
#include "aruxfixtures.h"

#include "tests/support/testpictures.h"
#include "tools/pakencode.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace ARUXFIXTURES {

namespace {

void SAVE(const std::string &path, const std::vector<uint8_t> &bytes) {
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<uint8_t> PICTURE(int n) {
  TESTPICTURES::PLANES p;
  for (int x = 0; x < PC::SCREENWIDTH; x++) {
    for (int y = 10; y < 82; y++) p.SET(x, y, 8);
    p.SET(x, 82, 7);
  }
  // Eight pixels for each unit of N: picture 25 gets a bar 200 wide, which still fits the row, and
  // picture 0 gets none.
  for (int x = 0; x < 8 * n; x++)
    for (int y = 0; y < 4; y++) p.SET(x, y, 14);
  return PAKENCODE::ENCODEPICTURE(std::vector<uint8_t>(std::begin(p.BYTES), std::end(p.BYTES)));
}

// An icon of W bytes by H rows: a black frame round a white inside, COLS pixels wide.
std::vector<uint8_t> ICON(int w, int h, int cols, int rows) {
  std::vector<uint8_t> icon(2 + 2 * size_t(w) * size_t(h), 0);
  icon[0] = uint8_t(w);
  icon[1] = uint8_t(h);
  for (int r = 0; r < rows; r++)
    for (int c = 0; c < cols; c++) {
      bool edge = r == 0 || c == 0 || r == rows - 1 || c == cols - 1;
      // Two planes of W * H bytes follow the two size bytes, edge pixels in the first and inside
      // pixels in the second. With w 3 and h 33 the second plane starts at 2 + 99 = 101, so row 1,
      // column 9 is bit 0x40 of byte 101 + 3 + 1 = 105.
      size_t at = 2 + (edge ? 0 : size_t(w) * size_t(h)) + size_t(r) * size_t(w) + size_t(c / 8);
      icon[at] |= uint8_t(0x80 >> (c % 8));
    }
  return icon;
}

} // namespace

void WRITE(const std::string &dir) {
  for (int n = 0; n <= 25; n++) {
    std::string name = std::string("RUX") + char('0' + n / 10) + char('0' + n % 10) + ".PAK";
    SAVE(dir + "/" + name, PICTURE(n));
  }
  // Sixteen frames of 200 bytes, each a figure of 24 x 32 whose width tells the frame apart.
  std::vector<uint8_t> man;
  for (int f = 0; f < 16; f++) {
    // 2 + 2 * 3 * 33 gives the 200 bytes, and f % 12 holds the width to 12..23, inside the 24
    // pixels of a 3-byte row.
    std::vector<uint8_t> frame = ICON(3, 33, 12 + f % 12, 32);
    man.insert(man.end(), frame.begin(), frame.end());
  }
  SAVE(dir + "/Man.Icn", man);
  // Inside the bars that cover the things once taken.
  const int thing[7][4] = {{0, 0, 0, 0},    {4, 7, 28, 7},   {3, 14, 21, 14}, {3, 18, 24, 18},
                           {4, 21, 29, 21}, {5, 22, 37, 22}, {4, 10, 29, 10}};
  for (int i = 1; i <= 6; i++)
    SAVE(dir + "/Thing" + std::to_string(i) + ".Icn",
         ICON(thing[i][0], thing[i][1], thing[i][2], thing[i][3]));
  SAVE(dir + "/Comp.Icn", ICON(5, 25, 40, 25));
  for (int r = 1; r <= 6; r++)
    SAVE(dir + "/Robot" + std::to_string(r) + ".Icn", ICON(6, 40, 48, 40));
}

int PICTURENUMBER(const unsigned char *screen) {
  int n = 0;
  while (n < 40 && screen[size_t(n) * 8] == 14) n++;
  return n;
}

} // namespace ARUXFIXTURES
