// qbshot SNAPSHOT OUT: a 320 x 200 snapshot PNG of the frame as the 640 x 480 picture a person sees
// at 4:3 (each pixel the frame pixel under it, as F12 saves it), for the software centres'
// screenshots of the installed suite.
#include "tools/pngread.h"
#include "tools/pngwrite.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qbshot SNAPSHOT OUT\n");
    return 2;
  }
  PNGREAD::IMAGE img;
  std::string err;
  if (!PNGREAD::READPNGSIZED(argv[1], 320, 200, img, err)) {
    std::fprintf(stderr, "qbshot: %s\n", err.c_str());
    return 1;
  }
  constexpr int W = 640, H = 480;
  std::vector<uint8_t> rgb(size_t(W) * H * 3);
  for (int y = 0; y < H; y++)
    for (int x = 0; x < W; x++)
      for (int c = 0; c < 3; c++)
        rgb[(size_t(y) * W + size_t(x)) * 3 + size_t(c)] =
            img.RGB[(size_t(y * 200 / H) * 320 + size_t(x * 320 / W)) * 3 + size_t(c)];
  if (!PNGWRITE::WRITEPNG(argv[2], W, H, rgb, err)) {
    std::fprintf(stderr, "qbshot: %s\n", err.c_str());
    return 1;
  }
  return 0;
}
