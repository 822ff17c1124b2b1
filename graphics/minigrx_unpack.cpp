// Packed pictures: 800 plane lines and one line more, decoded by the shared line decoder.
#include "minigrx.h"
#include "minigrx_modes.h"

#include "graphics/pakrecords.h"

namespace MINIGRX {

void UNPACK(const uint8_t *FROMPTR, uint8_t *TOPTR, int LEN) {
  UNPAK(FROMPTR, TOPTR, LEN);
}

// Line 800 lands in bytes 32000-32039 and is never shown.
void UNPAK(const uint8_t *FROMPTR, uint8_t *TOPTR, int LEN) {
  PAKRECORDS::DECODELINES(FROMPTR, LEN, TOPTR, UNPACKSIZE / PAKRECORDS::LINEBYTES);
}

} // namespace MINIGRX
