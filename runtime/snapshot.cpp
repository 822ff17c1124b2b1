#include "runtime/host.h"
#include "runtime/wholefile.h"

#include <algorithm>
#include <cstdio>
#include <png.h>
#include <vector>

namespace PC::HOST {

// Snapshots are many and small: the frame's 16 colours as a 4-bit palette, with the fastest
// compression, cost a third of a full-colour picture at the default level, and the same to look at.
// A W x H picture of the frame, each pixel the frame pixel under it (nearest neighbour).
static bool WRITEPNG(const std::string &path, const uint8_t *idx, const uint32_t *pal, int W = 320,
                     int H = 200) {
  FILE *f = BEGINWHOLE(path);
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return ENDWHOLE(f, path, false);
  }
  png_init_io(png, f);
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, png_uint_32(W), png_uint_32(H), 4, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The palette has as many colours as the mode (4 in CGA mode): as many as the frame uses.
  int used = 1;
  for (int i = 0; i < 64000; i++) used = std::max(used, (idx[i] & 15) + 1);
  png_color colours[16];
  for (int i = 0; i < used; i++)
    colours[i] = {uint8_t(pal[i] >> 16), uint8_t(pal[i] >> 8), uint8_t(pal[i])};
  png_set_PLTE(png, info, colours, used);
  png_write_info(png, info);
  std::vector<uint8_t> row(size_t(W + 1) / 2);
  for (int y = 0; y < H; y++) {
    const uint8_t *src = idx + (y * 200 / H) * 320;
    for (int x = 0; x < W; x += 2)
      row[size_t(x / 2)] = uint8_t((src[x * 320 / W] & 15) << 4 | (src[(x + 1) * 320 / W] & 15));
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return ENDWHOLE(f, path, true);
}

bool WRITESNAPSHOT(const std::string &dir, const std::string &name) {
  std::vector<uint8_t> idx(64000);
  FRAMEINDICES(idx.data());
  std::string base = dir + "/" + name;
  FILE *f = BEGINWHOLE(base + ".pgm");
  if (!f) return false;
  std::fputs("P5\n320 200\n15\n", f);
  bool ok = std::fwrite(idx.data(), 1, idx.size(), f) == idx.size();
  if (!ENDWHOLE(f, base + ".pgm", ok)) return false;
  return WRITEPNG(base + ".png", idx.data(), FRAMEPALETTE());
}

bool WRITESCREENSHOT(const std::string &path) {
  std::vector<uint8_t> idx(64000);
  FRAMEINDICES(idx.data());
  // At 4:3, as the pupil sees the frame.
  return WRITEPNG(path, idx.data(), FRAMEPALETTE(), 640, 480);
}

} // namespace PC::HOST
