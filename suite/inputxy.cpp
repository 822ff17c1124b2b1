#include "suite/qbunit.h"

#include "graphics/minigrx.h"
#include "input/keyboard.h"
#include "runtime/bioskeys.h"
#include "runtime/speech.h"
#include "runtime/timer.h"

namespace QBUNIT {

namespace {

bool LISTED(uint8_t KEY, std::string_view LIST) {
  return LIST.find(char(KEY)) != std::string_view::npos;
}

bool TYPEABLE(uint8_t KEY) {
  return (KEY >= 'A' && KEY <= 'Z') || (KEY >= '0' && KEY <= '9') || KEY == ' ';
}

void CLEARCELL(int I, int Y, int BC) {
  MINIGRX::SETCOLOR(BC, 0);
  MINIGRX::BAR(I, Y, I + 7, Y + 7);
}

} // namespace

// Keys come straight from the keyboard, typed-ahead ones included. While none is waiting the cursor
// in the cell after the text pulses through four sizes, one step every 15 waits of 5 ms.
PC::STR255 INPUTXY(int X, int Y, int ML, int FC, int BC, int CC, std::string_view EXSTR) {
  PC::STR255 T;
  MINIGRX::SETCOLOR(BC, 0);
  MINIGRX::BAR(X, Y, X + 8 * ML, Y + 7);
  PC::SPEECHFIELD(X, Y, ML);
  int P = 3; // the first step shows the smallest cursor
  int WAITS = 0;
  uint8_t KEY;
  do {
    int I = X + 8 * T.length();
    while (!PC::KEYPRESSED()) {
      PC::DELAY(5);
      if (++WAITS % 15 == 0) {
        P = (P + 1) % 4;
        CLEARCELL(I, Y, BC);
        MINIGRX::SETCOLOR(CC, 0);
        MINIGRX::BAR(I + 3 - P, Y + 3 - P, I + 4 + P, Y + 3 + P);
      }
    }
    CLEARCELL(I, Y, BC);
    KEY = uint8_t(PC::UPCASE(PC::READKEY()));
    if (LISTED(KEY, EXSTR)) return PC::STR255(std::string_view(reinterpret_cast<char *>(&KEY), 1));
    if (KEY == 0) KEY = PC::EXTENDEDCODE(PC::READKEY());
    // The erased character stays visible until the cursor's next step clears its cell.
    if ((KEY == uint8_t(KEYBOARD::KBACKSPACE) || KEY == uint8_t(KEYBOARD::KDEL)) && !T.empty())
      PC::DELETE(T, T.length(), 1);
    if (TYPEABLE(KEY) && T.length() < ML) {
      T += char(KEY);
      MINIGRX::SETCOLOR(FC, BC);
      MINIGRX::PRINT(I, Y, std::string_view(reinterpret_cast<char *>(&KEY), 1));
    }
#ifdef QB_MODQBU
    // An extended key listed as an exit (Down, Page Down) ends the entry and keeps the text.
    if (LISTED(KEY, EXSTR)) return T;
#endif
  } while (KEY != uint8_t(KEYBOARD::KENTER));
  return T;
}

} // namespace QBUNIT
