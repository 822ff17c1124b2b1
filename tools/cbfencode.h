// The encoder of CBF files, the focus puzzle's packed screens: a stream of codes that expands into
// the 16384 bytes of the CGA display memory.
//   00nnnnnn v      v, n + 1 times
//   01nnnnnn a b    a b a ... a, 2n + 1 bytes (the decoder writes a final b that the next code
//                   overwrites)
//   10nnnnnn m v    v, n * 256 + m + 1 times
//   11nnnnnn ...    the next n bytes as they are
// The decoder stops as soon as its output position reaches 16383, so the last byte is only ever
// written by a code that starts before it and runs on to it.
#pragma once

#include "runtime/video.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace CBFENCODE {

constexpr int SCREENBYTES = PC::CGAMEMBYTES;
constexpr size_t CBFLIMIT = 16384; // the program reads no more of the file

// The shortest code stream that expands into the 16384 bytes of IMAGE.
std::vector<uint8_t> ENCODECBF(const std::vector<uint8_t> &IMAGE);

} // namespace CBFENCODE
