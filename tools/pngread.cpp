#include "pngread.h"

#include <png.h>

namespace PNGREAD {

bool READPNG(const std::string &PATH, IMAGE &IMG, std::string &ERR) {
  png_image pi{};
  pi.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&pi, PATH.c_str())) {
    ERR = PATH + ": " + pi.message;
    return false;
  }
  // Read as straight (not premultiplied) RGBA and lay it over black here, so the colours of opaque
  // pixels reach the palette mapping exactly as stored.
  pi.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(pi));
  if (!png_image_finish_read(&pi, nullptr, rgba.data(), 0, nullptr)) {
    ERR = PATH + ": " + pi.message;
    png_image_free(&pi);
    return false;
  }
  IMG.W = int(pi.width);
  IMG.H = int(pi.height);
  IMG.RGB.resize(size_t(IMG.W) * IMG.H * 3);
  for (size_t i = 0, n = size_t(IMG.W) * IMG.H; i < n; i++) {
    unsigned a = rgba[4 * i + 3];
    for (int k = 0; k < 3; k++) IMG.RGB[3 * i + k] = uint8_t((rgba[4 * i + k] * a + 127) / 255);
  }
  return true;
}

bool READPNGSIZED(const std::string &PATH, int W, int H, IMAGE &IMG, std::string &ERR) {
  if (!READPNG(PATH, IMG, ERR)) return false;
  if (IMG.W != W || IMG.H != H) {
    ERR = PATH + ": the picture is " + std::to_string(IMG.W) + " x " + std::to_string(IMG.H) +
          " pixels, it must be " + std::to_string(W) + " x " + std::to_string(H);
    return false;
  }
  return true;
}

} // namespace PNGREAD
