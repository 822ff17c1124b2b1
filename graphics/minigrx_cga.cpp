// The colour table of the 4-colour display and the conversion of 16-colour pictures to it.
#include "minigrx.h"
#include "minigrx_modes.h"

#include "runtime/video.h"

#include <array>

namespace MINIGRX {

// Black and dark grey to black; the blue, green and cyan shades to cyan; the red, magenta, brown
// and yellow shades to magenta; light grey and white to white.
const int16_t CC[16] = {0, 1, 1, 1, 2, 2, 2, 3, 0, 1, 1, 1, 2, 2, 2, 3};

void RESETCGATRANSFER() {
  for (int I = 0; I < 16; I++) CGATRANSFER[I] = uint8_t(CC[I]);
}

void SETTFRCOLOR(int CN, int V) {
  CGATRANSFER[CN & 15] = uint8_t(V & 3);
}

void CONVERT() {
  EGA2CGA(CGATRANSFER, BUFF);
}
void CONVERTH() {
  EGA2CGAH(CGATRANSFER, BUFF);
}

// SPREAD[b] puts bit 7 - i of the plane byte b into bit 0 of nibble 7 - i of a word, so that the
// four planes, shifted by their colour bit and ORed, give the 8 pixels' colours, leftmost pixel in
// the top nibble.
static constexpr std::array<uint32_t, 256> MAKESPREAD() {
  std::array<uint32_t, 256> S = {};
  for (int B = 0; B < 256; B++)
    for (int I = 0; I < 8; I++)
      if (B & (1 << I)) S[B] |= uint32_t(1) << (4 * I);
  return S;
}
static constexpr std::array<uint32_t, 256> SPREAD = MAKESPREAD();

// The table is copied first, as two-pixel entries: later changes to it do not touch this
// conversion.
static void CONVERTROWS(const uint8_t *TABLE, const uint8_t *PICTURE, int ROWS) {
  uint8_t PAIR[256];
  for (int C = 0; C < 256; C++) PAIR[C] = uint8_t((TABLE[C >> 4] & 3) << 2 | (TABLE[C & 15] & 3));
  for (int Y = 0; Y < ROWS; Y++) {
    const uint8_t *P = PICTURE + PC::EGAROWBYTES * Y;
    uint8_t *TO = PC::CGAMEM + PC::CGAROW(Y);
    for (int B = 0; B < PC::EGAROWBYTES; B++) {
      constexpr int PL = PC::EGAPLANEBYTES;
      uint32_t C = SPREAD[P[B]] | SPREAD[P[PL + B]] << 1 | SPREAD[P[2 * PL + B]] << 2 |
                   SPREAD[P[3 * PL + B]] << 3;
      TO[2 * B] = uint8_t(PAIR[C >> 24] << 4 | PAIR[C >> 16 & 255]);
      TO[2 * B + 1] = uint8_t(PAIR[C >> 8 & 255] << 4 | PAIR[C & 255]);
    }
  }
}

void EGA2CGA(const uint8_t *TABLE, const uint8_t *PICTURE) {
  CONVERTROWS(TABLE, PICTURE, PC::SCREENHEIGHT);
}
void EGA2CGAH(const uint8_t *TABLE, const uint8_t *PICTURE) {
  CONVERTROWS(TABLE, PICTURE, PC::SCREENHEIGHT / 2);
}

} // namespace MINIGRX
