/*
 * Holds the display memory of the text mode and the two graphics modes, and turns the current
 * mode's memory into one colour index per pixel of a 320 x 200 frame. Writing to memory tells the
 * host nothing: FRAMECHANGED compares memory, mode and palette with the state it last took, gives
 * the band of changed rows and takes the new state. FRAMEINDICES fills the rows asked for, and
 * FRAMEPALETTE gives the colours its indices select.
 */
#include "runtime/video.h"

#include "runtime/host.h"

#include <cstring>

namespace PC {

uint8_t TEXTMEM[4000];
uint8_t EGAPLANES[4][EGAPLANEBYTES];
uint8_t CGAMEM[CGAMEMBYTES];

namespace {
int MODE = VMODE_TEXT;
int CGAPAL = 1;
int CURSORX = 0, CURSORY = 0;

void CLEARTEXT() {
  for (int i = 0; i < 2000; i++) {
    TEXTMEM[2 * i] = ' ';
    TEXTMEM[2 * i + 1] = 0x07;
  }
  CURSORX = CURSORY = 0;
}
} // namespace

void SETVIDEOMODE(int mode) {
  MODE = mode;
  std::memset(EGAPLANES, 0, sizeof EGAPLANES);
  std::memset(CGAMEM, 0, sizeof CGAMEM);
  CLEARTEXT();
  if (mode == VMODE_CGA) CGAPAL = 1;
}

int VIDEOMODE() {
  return MODE;
}

bool EGAACTIVE() {
  return HOST::OPT.EGA;
}

void SETCGAPALETTE(int palette) {
  // Only the lowest bit counts, so the index into CGARGB stays 0 or 1; 2 selects palette 0.
  CGAPAL = palette & 1;
}

void TEXTWRITE(const char *s) {
  for (; *s; s++) {
    if (*s == '\n') {
      CURSORX = 0;
      CURSORY++;
    } else if (*s != '\r') {
      TEXTMEM[2 * (CURSORY * 80 + CURSORX)] = uint8_t(*s);
      TEXTMEM[2 * (CURSORY * 80 + CURSORX) + 1] = 0x07;
      if (++CURSORX == 80) {
        CURSORX = 0;
        CURSORY++;
      }
    }
    // Tested after every character, so the cursor is back on row 24 before the next write; a
    // character in the last cell scrolls at once. The 3840 bytes are rows 1 to 24 at 160 bytes
    // each, and the overlapping move needs memmove.
    if (CURSORY == 25) {
      std::memmove(TEXTMEM, TEXTMEM + 160, 3840);
      for (int i = 1920; i < 2000; i++) {
        TEXTMEM[2 * i] = ' ';
        TEXTMEM[2 * i + 1] = 0x07;
      }
      CURSORY = 24;
    }
  }
}

namespace HOST {

void FRAMEINDICES(uint8_t *out, int y0, int y1) {
  if (MODE == VMODE_EGA) {
    for (int y = y0; y <= y1; y++)
      for (int xb = 0; xb < EGAROWBYTES; xb++) {
        int o = y * EGAROWBYTES + xb;
        uint8_t p0 = EGAPLANES[0][o], p1 = EGAPLANES[1][o], p2 = EGAPLANES[2][o],
                p3 = EGAPLANES[3][o];
        for (int i = 0; i < 8; i++) {
          int bit = 7 - i;
          // Plane p supplies bit p of the index: a pixel set in planes 0 and 2 only gets colour 5.
          out[y * SCREENWIDTH + xb * 8 + i] =
              uint8_t(((p0 >> bit) & 1) | (((p1 >> bit) & 1) << 1) | (((p2 >> bit) & 1) << 2) |
                      (((p3 >> bit) & 1) << 3));
        }
      }
  } else if (MODE == VMODE_CGA) {
    for (int y = y0; y <= y1; y++) {
      const uint8_t *row = CGAMEM + CGAROW(y);
      // The leftmost pixel sits in the top two bits: x = 5 is in byte 1, shifted down by 4.
      for (int x = 0; x < SCREENWIDTH; x++)
        out[y * SCREENWIDTH + x] = (row[x >> 2] >> (6 - 2 * (x & 3))) & 3;
    }
  } else {
    // Text mode in a 320 x 200 frame: each 80 x 25 cell is 4 x 8 pixels, a character a mark in
    // its foreground colour.
    for (int cy = y0 / 8; cy <= y1 / 8; cy++)
      for (int cx = 0; cx < 80; cx++) {
        // Whole cells are written, so asking for row 10 alone also fills rows 8 to 15 of OUT.
        uint8_t ch = TEXTMEM[2 * (cy * 80 + cx)], at = TEXTMEM[2 * (cy * 80 + cx) + 1];
        for (int r = 0; r < 8; r++)
          for (int c = 0; c < 4; c++) {
            bool ink = ch != ' ' && ch != 0 && r >= 1 && r <= 6 && c >= 1 && c <= 2;
            // Bit 7 of the attribute is dropped from the background, which is therefore 0 to 7.
            out[(cy * 8 + r) * SCREENWIDTH + cx * 4 + c] = ink ? (at & 15) : (at >> 4) & 7;
          }
      }
  }
}

const uint32_t *FRAMEPALETTE(int *count) {
  if (count) *count = MODE == VMODE_CGA ? 4 : 16;
  return MODE == VMODE_CGA ? CGARGB[CGAPAL] : EGARGB;
}

namespace {
// Display memory as FRAMECHANGED last took it.
uint8_t LASTTEXT[sizeof TEXTMEM], LASTEGA[4][EGAPLANEBYTES], LASTCGA[CGAMEMBYTES];
// -1 matches no mode, so the first FRAMECHANGED reports the whole frame.
int LASTMODE = -1, LASTPAL = -1;
} // namespace

// One compare of the whole memory answers the common case, nothing changed.
bool FRAMEDIFFERS() {
  // A palette change touches no memory, so the compares below would miss it.
  if (MODE != LASTMODE || CGAPAL != LASTPAL) return true;
  if (MODE == VMODE_EGA) return std::memcmp(LASTEGA, EGAPLANES, sizeof LASTEGA) != 0;
  if (MODE == VMODE_CGA) return std::memcmp(LASTCGA, CGAMEM, sizeof LASTCGA) != 0;
  return std::memcmp(LASTTEXT, TEXTMEM, sizeof LASTTEXT) != 0;
}

// Only a change is looked at row by row, so that a blinking cursor costs its own rows and not a
// frame.
bool FRAMECHANGED(int *y0, int *y1) {
  bool whole = MODE != LASTMODE || CGAPAL != LASTPAL;
  if (!FRAMEDIFFERS()) return false;
  auto rowchanged = [&](int y) {
    if (MODE == VMODE_EGA) {
      for (int p = 0; p < 4; p++)
        if (std::memcmp(&LASTEGA[p][y * EGAROWBYTES], &EGAPLANES[p][y * EGAROWBYTES], EGAROWBYTES))
          return true;
      return false;
    }
    if (MODE == VMODE_CGA)
      return std::memcmp(&LASTCGA[CGAROW(y)], &CGAMEM[CGAROW(y)], CGAROWBYTES) != 0;
    return std::memcmp(&LASTTEXT[y / 8 * 160], &TEXTMEM[y / 8 * 160], 160) != 0;
  };
  int first = 0, last = SCREENHEIGHT - 1;
  // Neither loop tests the row where the two meet. A change only in CGA bytes that belong to no
  // row thus reports row 199.
  if (!whole) {
    while (first < last && !rowchanged(first)) first++;
    while (last > first && !rowchanged(last)) last--;
  }
  if (y0) *y0 = first;
  if (y1) *y1 = last;
  LASTMODE = MODE;
  LASTPAL = CGAPAL;
  std::memcpy(LASTTEXT, TEXTMEM, sizeof LASTTEXT);
  std::memcpy(LASTEGA, EGAPLANES, sizeof LASTEGA);
  std::memcpy(LASTCGA, CGAMEM, sizeof LASTCGA);
  return true;
}

} // namespace HOST
} // namespace PC
