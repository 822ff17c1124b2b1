// The text-art source of icon files. One row of pixels a line: '.' leaves the screen as it is, 'X'
// paints black, 'O' paints white. Lines starting with '#' are comments and blank lines are skipped.
// A line holding only '=' ends one frame and starts the next, for files that keep a series of
// icons back to back. A frame is as many bytes wide as its longest row needs (8 pixels a byte);
// shorter rows are filled with '.'.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ICONSOURCE {

// The bytes of the icon file: for each frame W, H, the black mask and the white mask. With a STRIDE
// above 0 every frame takes exactly STRIDE bytes, padded with zeros, for a program that finds frame
// k at byte STRIDE * k without reading the headers; a frame that needs more is refused. False with
// a message naming the line in ERR when the source is malformed.
bool PARSEICONS(const std::string &TEXT, std::vector<uint8_t> &OUT, std::string &ERR,
                size_t STRIDE = 0);

} // namespace ICONSOURCE
