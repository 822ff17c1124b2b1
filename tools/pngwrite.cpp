/*
 * Passes the pixels to libpng's simplified API, which writes the file in one call.
 */
#include "pngwrite.h"

#include <png.h>

namespace PNGWRITE {

bool WRITEPNG(const std::string &PATH, int W, int H, const std::vector<uint8_t> &RGB,
              std::string &ERR) {
  png_image pi{};
  pi.version = PNG_IMAGE_VERSION;
  pi.width = png_uint_32(W);
  pi.height = png_uint_32(H);
  pi.format = PNG_FORMAT_RGB;
  // The row stride of 0 means rows follow each other without padding.
  if (!png_image_write_to_file(&pi, PATH.c_str(), 0, RGB.data(), 0, nullptr)) {
    ERR = PATH + ": " + pi.message;
    return false;
  }
  return true;
}

} // namespace PNGWRITE
