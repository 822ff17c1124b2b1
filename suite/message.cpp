#include "suite/qbunit.h"

#include "graphics/minigrx.h"
#include "input/keyboard.h"
#include "runtime/bioskeys.h"

namespace QBUNIT {

PC::STR80 MESSTEXT;

// Black and dark grey become black; blue and light blue (the frame) become white, as white does;
// light grey (the field) and the other colours become magenta, so black and blue words stand out.
const uint8_t MTFR[16] = {0, 3, 2, 2, 2, 2, 2, 2, 0, 3, 2, 2, 2, 2, 2, 3};

namespace {

// The colour of a message line: its first two characters are two decimal digits.
int LINECOLOUR(std::string_view T) {
  if (T.size() < 2) return 0;
  return 10 * (T[0] - '0') + (T[1] - '0');
}

struct PICTURE {
  const uint8_t *BPTR = nullptr;
  int SIZE = 0, X = 0, Y = 0;
};

template <int N> PICTURE AT(const uint8_t (&ICONBUFF)[N], int X, int Y) {
  return PICTURE{ICONBUFF, N, X, Y};
}

// The disk the pupil is asked to put in: the large one for a 360 KB drive.
PICTURE DISK() {
  return DRIVETYPE == 0 ? AT(LGEDISKBUFF, 152, 74) : AT(SMLDISKBUFF, 152, 74);
}

} // namespace

char MESSAGE(int N) {
  uint8_t SAVEDTFR[16];
  for (int I = 0; I < 16; I++) {
    SAVEDTFR[I] = MINIGRX::CGATRANSFER[I];
    MINIGRX::CGATRANSFER[I] = MTFR[I];
  }
  uint8_t SAVED[9217];
  MINIGRX::FGETIMAGE(24, 67, 295, 133, SAVED);

  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::BAR(24, 67, 295, 133);
  MINIGRX::SETCOLOR(7, 0);
  MINIGRX::BAR(28, 71, 291, 129);
  MINIGRX::SETCOLOR(9, 0);
  MINIGRX::RECTANGLE(26, 69, 293, 131);
  MINIGRX::SETCOLOR(1, 0);
  MINIGRX::RECTANGLE(25, 68, 294, 132);

  PC::STR80 T[7];
  int SY = 0;
  PICTURE PIC;
  bool ESCOK = true;
  switch (N) {
  case 0:
    SY = 30;
    T[0] = "01Press ENTER for the Guide.";
    T[2] = "01Press ESC to exit to DOS. ";
    PIC = AT(QUESTBUFF, 154, 74);
    break;
  case 1:
    SY = 22;
    T[0] = "00Please insert the Quillabee disk";
    T[1] = "00into the drive.                 ";
    T[3] = "01Press ENTER to continue.";
    PIC = DISK();
    ESCOK = false;
    break;
  case 2:
    SY = 22;
    T[0] = "00Please remove the write  ";
    T[1] = "00protection from the disk.";
    T[3] = "01Press ENTER to continue.";
    PIC = DRIVETYPE == 0 ? AT(LGEWPBUFF, 150, 74) : AT(SMLWPBUFF, 150, 74);
    ESCOK = false;
    break;
  case 3:
    SY = 0;
    T[0] = "00Please insert the disk that";
    T[1] = "00contains the program:      ";
    T[3] = PC::CONCAT("15", MESSTEXT);
    T[5] = "01Press ENTER to continue. ";
    T[6] = "01Press ESC to exit to DOS.";
    break;
  case 4:
    SY = 22;
    T[0] = "00Please put the Guide disk in";
    T[1] = "00the drive.                  ";
    T[3] = "01Press ENTER to continue.";
    PIC = DISK();
    ESCOK = false;
    break;
  case 5:
    SY = 22;
    T[0] = "00Please put disk two into the";
    T[1] = "00disk drive.                 ";
    T[3] = "01Press ENTER to continue.";
    PIC = DISK();
    ESCOK = false;
    break;
  case 6:
    SY = 22;
    T[0] = "00The disk drive is not ready.";
    T[1] = "00Please check the drive.     ";
    T[3] = "01Press ENTER to continue.";
    PIC = AT(CHECKBUFF, 155, 74);
    ESCOK = false;
    break;
#ifdef QB_MODQBU
  case 10:
    SY = 0;
    T[0] = "00Please Make sure your printer is";
    T[1] = "00connected, turned on, and       ";
    T[2] = "00on line.                        ";
    T[5] = "01Press ENTER to continue. ";
    T[6] = "01Press ESC to exit.";
    break;
#endif
  default:
    // No program asks for another number: the empty box waits for ENTER or ESC.
    break;
  }

  for (int J = 0; J <= 6; J++) {
    MINIGRX::SETCOLOR(LINECOLOUR(T[J]), 7);
    PC::STR80 WORDS = PC::COPY(T[J], 3, 80);
    MINIGRX::CENTER(SY + 72, WORDS);
    SY += WORDS.empty() ? 5 : 10;
  }
  if (PIC.BPTR) MINIGRX::PUTICON(PIC.X, PIC.Y, PIC.BPTR, PIC.SIZE);

  // Straight from the keyboard: a key typed before the box appeared answers it.
  char KEY;
  do KEY = PC::READKEY();
  while (KEY != KEYBOARD::KENTER && !(KEY == KEYBOARD::KESC && ESCOK));

  MINIGRX::FPUTIMAGE(24, 67, SAVED, 0);
  for (int I = 0; I < 16; I++) MINIGRX::CGATRANSFER[I] = SAVEDTFR[I];
  return KEY;
}

} // namespace QBUNIT
