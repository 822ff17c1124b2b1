// The line-difference code of packed pictures: line 0 as 40 bytes, then one record a line, each
// line a copy of an earlier one with some of its 40 bytes replaced. The suite's pictures decode 801
// lines, the focus puzzle's picture file 808; both use this one decoder.
#pragma once

#include <cstdint>

namespace PAKRECORDS {

constexpr int LINEBYTES = 40;

// Decode LINES lines from the LEN bytes at IN into LINES * 40 bytes at OUT. Never reads past IN +
// LEN and never writes past the output: when the bytes run out, the line in hand keeps the changes
// read so far and the lines after it are zeros; a reference to a line not yet decoded gives a line
// of zeros. Returns the number of input bytes used.
int DECODELINES(const uint8_t *IN, int LEN, uint8_t *OUT, int LINES);

} // namespace PAKRECORDS
