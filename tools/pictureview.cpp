/*
 * Unpacks a picture into one colour number a pixel and measures how a 16-to-4 colour table affects
 * its outlines. DECODEPICTURE returns rows from the top, the order CGAEDGES indexes.
 */
#include "pictureview.h"

#include "graphics/pakrecords.h"
#include "tools/layout.h"

namespace PICTUREVIEW {

std::vector<uint8_t> DECODEPICTURE(const std::vector<uint8_t> &PAK, int *BYTESUSED) {
  // Four planes of 200 lines plus the extra line the encoder adds, which is decoded but not read
  // below.
  std::vector<uint8_t> lines(801 * LAYOUT::LINEBYTES, 0);
  int used = PAKRECORDS::DECODELINES(PAK.data(), int(PAK.size()), lines.data(), 801);
  if (BYTESUSED) *BYTESUSED = used;
  std::vector<uint8_t> colours(LAYOUT::SCREENW * LAYOUT::SCREENH, 0);
  for (int k = 0; k < 4; k++)
    for (int y = 0; y < LAYOUT::SCREENH; y++)
      for (int x = 0; x < LAYOUT::SCREENW; x++)
        if (lines[size_t(k) * LAYOUT::PLANEBYTES + y * PC::EGAROWBYTES + x / 8] & (0x80 >> (x % 8)))
          colours[size_t(y) * LAYOUT::SCREENW + x] |= uint8_t(1 << k);
  return colours;
}

EDGECOUNT CGAEDGES(const std::vector<uint8_t> &COLOURS, const uint8_t TABLE[16], int ROWS) {
  EDGECOUNT n;
  auto pair = [&](uint8_t a, uint8_t b) {
    if (a == b) return;
    n.EDGES++;
    if (TABLE[a & 15] == TABLE[b & 15]) n.LOST++;
  };
  const int w = LAYOUT::SCREENW;
  for (int y = 0; y < ROWS; y++)
    for (int x = 0; x < w; x++) {
      uint8_t c = COLOURS[size_t(y) * w + x];
      // Looking only right and down counts each pair once; the row below must also lie within
      // ROWS.
      if (x + 1 < w) pair(c, COLOURS[size_t(y) * w + x + 1]);
      if (y + 1 < ROWS) pair(c, COLOURS[size_t(y + 1) * w + x]);
    }
  return n;
}

} // namespace PICTUREVIEW
