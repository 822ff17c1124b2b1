// The encoder of the line-difference code that packed pictures and the focus puzzle's picture file
// share: line 0 as its 40 bytes, then for every further line a record that copies an earlier line,
// whole (2 bytes, REF | 8000h) or with the bytes that differ replaced (REF, a 5-byte MASK, the new
// bytes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace PAKENCODE {

constexpr int LINEBYTES = 40;
constexpr int PICTURELINES = 800;  // the four planes of a picture
constexpr int DECODEDLINES = 801;  // the decoder makes one line more, never shown
constexpr size_t PAKLIMIT = 32000; // the programs' load buffer

// Encode LINES lines of 40 bytes from IN. Each record takes the earlier line that needs the fewest
// changed bytes; one that needs none becomes a 2-byte copy; ties go to the lowest line. CARE, when
// given, holds one byte per byte of IN: 0 marks a byte that nobody reads, which may decode to
// whatever its reference line holds there.
std::vector<uint8_t> ENCODELINES(const uint8_t *IN, int LINES, const uint8_t *CARE = nullptr);

// A whole packed picture from its four planes (32000 bytes): 800 records, the last of them for the
// unseen line 800, which is made a copy of line 799.
std::vector<uint8_t> ENCODEPICTURE(const std::vector<uint8_t> &PLANES);

} // namespace PAKENCODE
