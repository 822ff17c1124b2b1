#include "runtime/bioskeys.h"

#include "runtime/host.h"

namespace PC {

namespace {
// The BIOS ring buffer: 16 words, one always free, so 15 keys fit.
struct ENTRY {
  uint8_t CH, SCAN;
};
ENTRY RING[16];
int HEAD = 0, TAIL = 0;
uint8_t TOGGLEBYTE = TOGGLE_NUMLOCK; // Num Lock is on when the PC boots
uint8_t RATE = 0x2B;                 // the BIOS default: 10.9 a second after 500 ms
int SAVEDSCAN = -1;                  // the second half of an extended key

void PUSH(uint8_t ch, uint8_t scan) {
  int next = (TAIL + 1) & 15;
  if (next == HEAD) return; // the buffer is full: the PC beeps and drops the key
  RING[TAIL] = {ch, scan};
  TAIL = next;
}

struct CODE {
  uint8_t CH, SCAN;
};
// Scan codes of the printable keys of a US keyboard, by character.
uint8_t PRINTSCAN(int c) {
  static const char *rows[] = {"1234567890-=", "qwertyuiop[]", "asdfghjkl;'`", "\\zxcvbnm,./"};
  static const uint8_t starts[] = {0x02, 0x10, 0x1E, 0x2B};
  static const char *shifted[] = {"!@#$%^&*()_+", "QWERTYUIOP{}", "ASDFGHJKL:\"~", "|ZXCVBNM<>?"};
  if (c == ' ') return SCAN_SPACE;
  for (int r = 0; r < 4; r++)
    for (int i = 0; rows[r][i]; i++)
      if (rows[r][i] == c || shifted[r][i] == c) return uint8_t(starts[r] + i);
  return 0;
}
} // namespace

bool KEYPRESSED() {
  HOST::IDLE();
  return SAVEDSCAN >= 0 || HEAD != TAIL;
}

char READKEY() {
  if (SAVEDSCAN >= 0) {
    char s = char(SAVEDSCAN);
    SAVEDSCAN = -1;
    return s;
  }
  while (HEAD == TAIL) HOST::IDLE();
  ENTRY e = RING[HEAD];
  HEAD = (HEAD + 1) & 15;
  if (e.CH == 0) SAVEDSCAN = e.SCAN;
  return char(e.CH);
}

void CLEARKEYBUFFER() {
  HEAD = TAIL;
}

uint8_t TOGGLES() {
  return TOGGLEBYTE;
}

void SETTOGGLES(uint8_t t) {
  TOGGLEBYTE = t;
}

void SETTYPEMATIC(uint8_t rate) {
  RATE = rate & 0x7F;
}

namespace HOST {

bool KEYBUFFEREMPTY() {
  return HEAD == TAIL;
}

bool PRESSKEY(int k) {
  // In the order of the host keys from HK_ENTER to HK_DEL.
  static const CODE special[] = {
      {CH_ENTER, SCAN_ENTER}, {CH_ESC, SCAN_ESC}, {CH_BACKSPACE, SCAN_BACKSPACE},
      {CH_TAB, SCAN_TAB},     {0, SCAN_UP},       {0, SCAN_DOWN},
      {0, SCAN_LEFT},         {0, SCAN_RIGHT},    {0, SCAN_HOME},
      {0, SCAN_END},          {0, SCAN_PGUP},     {0, SCAN_PGDN},
      {0, SCAN_INS},          {0, SCAN_DEL}};
  // Keypad 0-9 and the point: their scan codes, and what they are with Num Lock off.
  static const uint8_t kpscan[11] = {SCAN_INS,  SCAN_END,  SCAN_DOWN,  SCAN_PGDN,
                                     SCAN_LEFT, SCAN_KP5,  SCAN_RIGHT, SCAN_HOME,
                                     SCAN_UP,   SCAN_PGUP, SCAN_DEL};
  if (k >= 32 && k < 127) {
    PUSH(uint8_t(k), PRINTSCAN(k));
    return true;
  }
  if (k >= HK_ENTER && k <= HK_DEL) {
    const CODE &c = special[k - HK_ENTER];
    PUSH(c.CH, c.SCAN);
    return true;
  }
  if (k >= HK_F1 && k < HK_F1 + 10) {
    PUSH(0, uint8_t(SCAN_F1 + (k - HK_F1)));
    return true;
  }
  if (k >= HK_KP0 && k <= HK_KPDOT) {
    int i = k - HK_KP0;
    bool numlock = TOGGLEBYTE & TOGGLE_NUMLOCK;
    if (numlock)
      PUSH(uint8_t(i == 10 ? '.' : '0' + i), kpscan[i]);
    else if (i != 5)
      PUSH(0, kpscan[i]); // keypad 5 gives nothing without Num Lock
    return true;
  }
  return false;
}

int TYPEMATICDELAY() {
  return 250 * (1 + ((RATE >> 5) & 3));
}

int TYPEMATICPERIOD() {
  // The 8042's rate: (8 + A) * 2^B * 4.17 ms, A = bits 0-2, B = bits 3-4.
  int a = RATE & 7, b = (RATE >> 3) & 3;
  return (8 + a) * (1 << b) * 417 / 100;
}

} // namespace HOST
} // namespace PC
