// The question screen: the questions in order, the six deductions judged together, then the final
// question. The frame round the question box is kept in the first page buffer, so that each
// message starts on the empty frame.
#include "graphics/minigrx.h"
#include "mystery/zplirko.h"
#include "runtime/process.h"
#include "runtime/timer.h"

namespace ZPLIRKO {

namespace {

void EMPTYFRAME() {
  MINIGRX::FPUTIMAGE(0, 0, MINIGRX::BUFF, 0);
}

void CLEARPROMPTS() {
  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::BAR(0, 182, 319, 199);
}

void CLEARFRAME() {
  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::BAR(8, 12, 311, 37);
}

void SAY(const char *L1, const char *L2) {
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::PRINT(16, 20, L1);
  MINIGRX::PRINT(16, 29, L2);
}

} // namespace

void DOWRONG1() {
  EMPTYFRAME();
  CLEARPROMPTS();
  SAY("According to my circuits, at least", "one of your answers is wrong.");
  MINIGRX::CENTER(192, "Press ENTER to continue.");
  WAITENTER();
  CLEARFRAME();
  SAY("In order to solve this Mystery all", "of your answers must be correct.");
  WAITENTER();
  CLEARFRAME();
  CLEARPROMPTS();
  SAY("Type the number of the answer you", "would like to change.");
  MINIGRX::PRINT(8, 182, "Type a number (1-6), P for Picture,");
  MINIGRX::PRINT(8, 192, "S for Story, or ESC to quit.");
  do KEY = READPLAIN();
  while (!(KEY >= '1' && KEY <= '6') && KEY != 'S' && KEY != 'P' && KEY != KESC);
  GETNEXT(KEY);
  if (KEY >= '1' && KEY <= '6') {
    NQ = int16_t(KEY - '1');
    QANSWRS[NQ] = -1;
    MINIGRX::SETCOLOR(0, 0);
    MINIGRX::BAR(16, 89 + 9 * NQ, 319, 97 + 9 * NQ);
  }
}

void DOGOOD() {
  EMPTYFRAME();
  CLEARPROMPTS();
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CENTER(23, "All of your deductions are correct!");
  MINIGRX::CENTER(192, "Press ENTER to continue.");
  WAITENTER();
  DAC = true;
  CLEARPROMPTS();
}

// N to trying again and N to quitting is taken as trying again: the final question comes back.
void DOWRONG2() {
  FIRSTTRY = false;
  EMPTYFRAME();
  CLEARPROMPTS();
  SAY("That is not the correct answer.", "Do you want to try again? Y/N");
  MINIGRX::CENTER(192, "Type Y or N.");
  if (!ASKYN()) {
    CLEARFRAME();
    MINIGRX::SETCOLOR(15, 0);
    MINIGRX::CENTER(23, "Are you sure you want to quit? Y/N");
    if (ASKYN()) PC::HALT(0);
  }
  NQ = 6;
  QANSWRS[6] = -1;
}

void DOQUEST() {
  LOADTEXT("VSQuest.TXT");
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::CLS();
  SBAR(175);
  MINIGRX::SETCOLOR(7, 0);
  MINIGRX::RECTANGLE(4, 5, 315, 49);
  MINIGRX::SETCOLOR(8, 0);
  MINIGRX::RECTANGLE(5, 6, 314, 48);
  MINIGRX::RECTANGLE(3, 4, 316, 50);
  MINIGRX::FGETIMAGE(0, 0, 319, 50, MINIGRX::BUFF);
  NQ = int16_t(FNQ());
  SHOWANSWRS();
  for (;;) {
    if (NQ == 6 && !ALLCORRECT()) {
      DOWRONG1();
      if (NEXT != QUEST) return;
    }
    if (NQ == 6 && !DAC) DOGOOD();
    SHOWQUEST();
    GETANSWR();
    if (NEXT != QUEST) return;
    NQ = int16_t(FNQ());
    SHOWANSWRS();
    PC::DELAY(1500);
    FQ = false;
    if (NQ <= 6) continue;
    if (RIGHTANSWER(6)) break;
    DOWRONG2();
    MINIGRX::SETCOLOR(0, 0);
    MINIGRX::BAR(16, 152, 319, 167);
    MINIGRX::BAR(0, 182, 319, 199);
  }
  DOSOLVED();
}

} // namespace ZPLIRKO
