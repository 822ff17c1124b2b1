// The colours pictures are drawn in: the standard 16-colour palette and CGA palette 1. Every source
// pixel becomes the nearest of them, so anti-aliased edges fall to one side or the other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace PALETTE {

struct RGBCOLOR {
  uint8_t R, G, B;
};

extern const RGBCOLOR EGACOLORS[16];
extern const RGBCOLOR CGACOLORS[4]; // 0 black, 1 light cyan, 2 light magenta, 3 white

// Index of the colour of TABLE (N entries) nearest to (R, G, B) by squared distance; a tie goes to
// the lower index.
int NEAREST(const RGBCOLOR *TABLE, int N, uint8_t R, uint8_t G, uint8_t B);

// Every pixel of an RGB image (3 bytes a pixel) as its nearest colour number.
std::vector<uint8_t> MAPIMAGE(const std::vector<uint8_t> &RGB, const RGBCOLOR *TABLE, int N);

// Light pixels (luminance >= 128, ITU-R BT.601 weights) as 1, dark ones as 0.
std::vector<uint8_t> THRESHOLD(const std::vector<uint8_t> &RGB);

} // namespace PALETTE
