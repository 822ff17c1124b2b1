// Looking at a packed picture as the programs show it: its colour numbers, the four colours a CGA
// display shows through a translation table, and how many colour edges that table loses.
#pragma once

#include <cstdint>
#include <vector>

namespace PICTUREVIEW {

// The 320 x 200 colour numbers (0..15) of a packed picture file, decoded as the programs decode
// it. BYTESUSED gets the number of file bytes the records called for.
std::vector<uint8_t> DECODEPICTURE(const std::vector<uint8_t> &PAK, int *BYTESUSED = nullptr);

// Neighbouring pixels (across and down) of different colours, and how many of those pairs a CGA
// display shows in one colour because TABLE maps both to it: edges the picture loses there.
struct EDGECOUNT {
  int EDGES = 0, LOST = 0;
  double SHARE() const { return EDGES ? double(LOST) / EDGES : 0; }
};
EDGECOUNT CGAEDGES(const std::vector<uint8_t> &COLOURS, const uint8_t TABLE[16], int ROWS = 200);

} // namespace PICTUREVIEW
