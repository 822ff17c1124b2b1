#include "runtime/host.h"

#include <cstdio>
#include <png.h>
#include <vector>

namespace PC::HOST {

static void WRITEPNG(const std::string &path, const uint8_t *idx, const uint32_t *pal) {
  FILE *f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, 320, 200, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<uint8_t> row(320 * 3);
  for (int y = 0; y < 200; y++) {
    for (int x = 0; x < 320; x++) {
      uint32_t c = pal[idx[y * 320 + x]];
      row[size_t(x) * 3] = uint8_t(c >> 16);
      row[size_t(x) * 3 + 1] = uint8_t(c >> 8);
      row[size_t(x) * 3 + 2] = uint8_t(c);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

void WRITESNAPSHOT(const std::string &dir, const std::string &name) {
  std::vector<uint8_t> idx(64000);
  FRAMEINDICES(idx.data());
  std::string base = dir + "/" + name;
  if (FILE *f = std::fopen((base + ".pgm").c_str(), "wb")) {
    std::fputs("P5\n320 200\n15\n", f);
    std::fwrite(idx.data(), 1, idx.size(), f);
    std::fclose(f);
  }
  WRITEPNG(base + ".png", idx.data(), FRAMEPALETTE());
}

} // namespace PC::HOST
