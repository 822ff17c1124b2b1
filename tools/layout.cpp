/*
 * Packs pictures held as one byte a pixel into bit layouts, ORing bits into zeroed buffers so that
 * colour 0 needs no write. The leftmost pixel takes the highest bits of its byte. Inputs must hold
 * every pixel of a full picture.
 */
#include "layout.h"

namespace LAYOUT {

std::vector<uint8_t> TOPLANES(const std::vector<uint8_t> &COLOURS) {
  std::vector<uint8_t> planes(4 * PLANEBYTES, 0);
  for (int y = 0; y < SCREENH; y++)
    for (int x = 0; x < SCREENW; x++) {
      int c = COLOURS[size_t(y) * SCREENW + x];
      // Colour 5 at x = 10 sets bit 20h of byte 1 in planes 0 and 2.
      for (int k = 0; k < 4; k++)
        if (c & (1 << k))
          planes[k * PLANEBYTES + y * PC::EGAROWBYTES + x / 8] |= uint8_t(0x80 >> (x % 8));
    }
  return planes;
}

std::vector<uint8_t> TOCGAIMAGE(const std::vector<uint8_t> &COLOURS) {
  std::vector<uint8_t> image(CGABYTES, 0);
  for (int y = 0; y < SCREENH; y++)
    for (int x = 0; x < SCREENW; x++) {
      int c = COLOURS[size_t(y) * SCREENW + x] & 3;
      image[PC::CGAROW(y) + x / 4] |= uint8_t(c << (6 - 2 * (x % 4)));
    }
  return image;
}

std::vector<uint8_t> TOFOCUSSTORE(const std::vector<std::vector<uint8_t>> &PICS,
                                  std::vector<uint8_t> &CARE) {
  std::vector<uint8_t> store(size_t(FOCUSLINES) * LINEBYTES, 0);
  CARE.assign(store.size(), 0);
  // Pictures beyond the fifteenth are ignored; absent ones stay zero with CARE 0.
  for (size_t p = 0; p < PICS.size() && p < FOCUSPICS; p++) {
    size_t base = p * FOCUSSTRIDE;
    for (int i = 0; i < FOCUSH * FOCUSROWBYTES; i++) CARE[base + i] = 1;
    for (int y = 0; y < FOCUSH; y++)
      for (int x = 0; x < FOCUSW; x++)
        if (PICS[p][size_t(y) * FOCUSW + x])
          store[base + y * FOCUSROWBYTES + x / 8] |= uint8_t(0x80 >> (x % 8));
  }
  return store;
}

} // namespace LAYOUT
