/*
 * Reduces RGB pixels to small numbers: the index of the closest table colour, or a single light or
 * dark flag. MAPIMAGE runs NEAREST on each pixel, while THRESHOLD needs no table. Both ignore
 * bytes left over after the last whole pixel.
 */
#include "palette.h"

#include "runtime/video.h"

namespace PALETTE {

namespace {
// The narrowing casts keep the low 8 bits of each shift: 55AAFFh becomes 55h, AAh, FFh.
constexpr RGBCOLOR RGBOF(uint32_t RGB) {
  return {uint8_t(RGB >> 16), uint8_t(RGB >> 8), uint8_t(RGB)};
}
} // namespace

// The display's colours (runtime/video.h); the CGA's are those of palette 1, the BIOS default.
const RGBCOLOR EGACOLORS[16] = {
    RGBOF(PC::EGARGB[0]),  RGBOF(PC::EGARGB[1]),  RGBOF(PC::EGARGB[2]),  RGBOF(PC::EGARGB[3]),
    RGBOF(PC::EGARGB[4]),  RGBOF(PC::EGARGB[5]),  RGBOF(PC::EGARGB[6]),  RGBOF(PC::EGARGB[7]),
    RGBOF(PC::EGARGB[8]),  RGBOF(PC::EGARGB[9]),  RGBOF(PC::EGARGB[10]), RGBOF(PC::EGARGB[11]),
    RGBOF(PC::EGARGB[12]), RGBOF(PC::EGARGB[13]), RGBOF(PC::EGARGB[14]), RGBOF(PC::EGARGB[15])};
const RGBCOLOR CGACOLORS[4] = {RGBOF(PC::CGARGB[1][0]), RGBOF(PC::CGARGB[1][1]),
                               RGBOF(PC::CGARGB[1][2]), RGBOF(PC::CGARGB[1][3])};

int NEAREST(const RGBCOLOR *TABLE, int N, uint8_t R, uint8_t G, uint8_t B) {
  int best = 0;
  // Negative means no distance yet, so entry 0 is taken whatever its distance; an empty table also
  // returns 0.
  long bestd = -1;
  for (int i = 0; i < N; i++) {
    long dr = long(R) - TABLE[i].R, dg = long(G) - TABLE[i].G, db = long(B) - TABLE[i].B;
    long d = dr * dr + dg * dg + db * db;
    if (bestd < 0 || d < bestd) {
      best = i;
      bestd = d;
    }
  }
  return best;
}

std::vector<uint8_t> MAPIMAGE(const std::vector<uint8_t> &RGB, const RGBCOLOR *TABLE, int N) {
  std::vector<uint8_t> out(RGB.size() / 3);
  for (size_t i = 0; i < out.size(); i++)
    out[i] = uint8_t(NEAREST(TABLE, N, RGB[3 * i], RGB[3 * i + 1], RGB[3 * i + 2]));
  return out;
}

std::vector<uint8_t> THRESHOLD(const std::vector<uint8_t> &RGB) {
  std::vector<uint8_t> out(RGB.size() / 3);
  for (size_t i = 0; i < out.size(); i++) {
    // 299 R + 587 G + 114 B over 1000 is the luminance; compare without rounding it.
    long y = 299L * RGB[3 * i] + 587L * RGB[3 * i + 1] + 114L * RGB[3 * i + 2];
    // Grey 128 sums to exactly 128000 and counts as light; grey 127 gives 127000 and is dark.
    out[i] = y >= 128L * 1000 ? 1 : 0;
  }
  return out;
}

} // namespace PALETTE
