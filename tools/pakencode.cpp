/*
 * Packs 40-byte lines by finding, for each, the earlier line that differs in the fewest bytes and
 * storing only the differences. ENCODEPICTURE adds one line to the planes and hands them to
 * ENCODELINES. That keeps the decoder's output beside the input, because a reference must be
 * compared as the decoder will hold it.
 */
#include "pakencode.h"

#include <cstring>

namespace PAKENCODE {

std::vector<uint8_t> ENCODELINES(const uint8_t *IN, int LINES, const uint8_t *CARE) {
  std::vector<uint8_t> out;
  if (LINES <= 0) return out;
  // What the decoder will hold for each line: where CARE leaves bytes free they are the
  // reference's.
  std::vector<uint8_t> decoded(IN, IN + size_t(LINES) * LINEBYTES);
  out.insert(out.end(), IN, IN + LINEBYTES);
  for (int n = 1; n < LINES; n++) {
    const uint8_t *line = IN + size_t(n) * LINEBYTES;
    const uint8_t *care = CARE ? CARE + size_t(n) * LINEBYTES : nullptr;
    int best = 0, bestcount = LINEBYTES + 1;
    for (int m = 0; m < n && bestcount > 0; m++) {
      const uint8_t *ref = decoded.data() + size_t(m) * LINEBYTES;
      int count = 0;
      // Counting stops on reaching the best so far, which also makes a tie keep the lower line.
      for (int b = 0; b < LINEBYTES && count < bestcount; b++)
        if ((!care || care[b]) && ref[b] != line[b]) count++;
      if (count < bestcount) {
        best = m;
        bestcount = count;
      }
    }
    uint8_t *self = decoded.data() + size_t(n) * LINEBYTES;
    const uint8_t *ref = decoded.data() + size_t(best) * LINEBYTES;
    if (bestcount == 0) {
      unsigned word = unsigned(best) | 0x8000u;
      out.push_back(uint8_t(word & 0xFF));
      out.push_back(uint8_t(word >> 8));
      std::memcpy(self, ref, LINEBYTES);
      continue;
    }
    out.push_back(uint8_t(best & 0xFF));
    out.push_back(uint8_t(best >> 8));
    uint8_t mask[5] = {};
    std::vector<uint8_t> data;
    for (int b = 0; b < LINEBYTES; b++) {
      if ((!care || care[b]) && ref[b] != line[b]) {
        mask[b / 8] |= uint8_t(0x80 >> (b % 8));
        data.push_back(line[b]);
        self[b] = line[b];
      } else {
        // Unread bytes take the reference's value too, since their mask bit stays clear.
        self[b] = ref[b];
      }
    }
    out.insert(out.end(), mask, mask + 5);
    out.insert(out.end(), data.begin(), data.end());
  }
  return out;
}

std::vector<uint8_t> ENCODEPICTURE(const std::vector<uint8_t> &PLANES) {
  std::vector<uint8_t> lines(size_t(DECODEDLINES) * LINEBYTES, 0);
  // Short input leaves the remaining lines zero; anything past 32000 bytes is dropped.
  std::memcpy(lines.data(), PLANES.data(),
              PLANES.size() < size_t(PICTURELINES) * LINEBYTES ? PLANES.size()
                                                               : size_t(PICTURELINES) * LINEBYTES);
  // Line 800 equal to line 799 always finds an identical earlier line: a 2-byte record.
  std::memcpy(lines.data() + size_t(PICTURELINES) * LINEBYTES,
              lines.data() + size_t(PICTURELINES - 1) * LINEBYTES, LINEBYTES);
  return ENCODELINES(lines.data(), DECODEDLINES);
}

} // namespace PAKENCODE
