// Where the pixels of a picture go in the byte layouts the programs read: the EGA planes of a
// packed picture, the CGA screen image of a CBF file and the focus puzzle's store of one-bit
// pictures.
#pragma once

#include "runtime/video.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace LAYOUT {

// The screen's layout is the display adapter's (runtime/video.h).
constexpr int SCREENW = PC::SCREENWIDTH, SCREENH = PC::SCREENHEIGHT;
constexpr int PLANEBYTES = PC::EGAPLANEBYTES; // 200 rows of 40 bytes
constexpr int CGABYTES = PC::CGAMEMBYTES; // even rows in the first half, odd rows from byte 8192
constexpr int FOCUSW = 152, FOCUSH = 112;
constexpr int FOCUSROWBYTES = 19; // 152 pixels
constexpr int FOCUSSTRIDE = 2150; // picture p starts at byte p * 2150 of the store
constexpr int FOCUSPICS = 15;
constexpr int FOCUSLINES = 808; // the store is 808 lines of 40 bytes
constexpr int LINEBYTES = 40;

// 320 x 200 colour numbers (0..15) as four planes of 8000 bytes, plane k holding bit k.
std::vector<uint8_t> TOPLANES(const std::vector<uint8_t> &COLOURS);

// 320 x 200 colour numbers (0..3) as the 16384-byte CGA image; the unseen bytes at the end of each
// half are 0.
std::vector<uint8_t> TOCGAIMAGE(const std::vector<uint8_t> &COLOURS);

// Fifteen pictures of 152 x 112 bits (1 = set) as the 808 x 40 store. CARE gets 1 for every byte
// the program draws and 0 for the unused bytes after each picture and at the store's end (left 0).
std::vector<uint8_t> TOFOCUSSTORE(const std::vector<std::vector<uint8_t>> &PICS,
                                  std::vector<uint8_t> &CARE);

} // namespace LAYOUT
