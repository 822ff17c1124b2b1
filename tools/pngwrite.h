// Writing 8-bit RGB PNGs, for the sheets that let people look at what the tools made.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace PNGWRITE {

// RGB holds W * H * 3 bytes, rows from the top. False with a message in ERR on failure.
bool WRITEPNG(const std::string &PATH, int W, int H, const std::vector<uint8_t> &RGB,
              std::string &ERR);

} // namespace PNGWRITE
