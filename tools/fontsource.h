// The text-art source of the font: 128 glyphs of 8 x 8 pixels. Each glyph is a line
//   char N  (any description after the number)
// with N its code, 0..127, followed by its 8 rows, top first, each of 8 characters: '#' for a
// glyph pixel, '.' for background. Blank lines are skipped; lines starting with '#' before the
// first glyph are comments. Every code appears exactly once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace FONTSOURCE {

constexpr int GLYPHS = 128;
constexpr int FONTBYTES = 1024; // 8 bytes a glyph, bit 7 the leftmost pixel

// The 1024 bytes of the font file. False with a message naming the line in ERR when the source is
// malformed or a code is missing.
bool PARSEFONT(const std::string &TEXT, std::vector<uint8_t> &OUT, std::string &ERR);

} // namespace FONTSOURCE
