// Reading the PNG sources of pictures: any PNG that libpng can expand, as 8-bit RGB with its alpha
// laid over black (as the SVG renderer does with a black background).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace PNGREAD {

struct IMAGE {
  int W = 0, H = 0;
  std::vector<uint8_t> RGB; // W * H * 3 bytes, rows from the top
};

// Read PATH into IMG. False with a message in ERR when the file is missing or no readable PNG.
bool READPNG(const std::string &PATH, IMAGE &IMG, std::string &ERR);

// READPNG and a check of the size: the message names the file and the size it should have.
bool READPNGSIZED(const std::string &PATH, int W, int H, IMAGE &IMG, std::string &ERR);

} // namespace PNGREAD
