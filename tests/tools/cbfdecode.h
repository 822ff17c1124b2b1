// A CBF decoder for the encoder's tests, following the format's rule to the letter: codes are
// expanded until the output position reaches 16383, output past byte 16383 is dropped, and only the
// first 16384 bytes of the stream are looked at.
#pragma once

#include <cstdint>
#include <vector>

namespace CBFDECODE {

// Expand STREAM over OUT (16384 bytes, left as it is where no code writes), looking at no more than
// READ bytes of it (the program reads 16384). Returns the stream position where decoding stopped;
// it stops early, too, when the bytes run out.
int DECODE(const std::vector<uint8_t> &STREAM, std::vector<uint8_t> &OUT, int READ = 16384);

} // namespace CBFDECODE
