// The question screen's pieces: the typed question text, the list of answers given, and the
// reading of an answer. Question q is the block of 12 lines from file line 12q + 1 of
// "VSQuest.TXT": a separator, four lines of question, four statements ("<" marks the right one),
// two prompt lines and the answer keys between "(" and ")".
#include "graphics/minigrx.h"
#include "mystery/zplirko.h"
#include "runtime/timer.h"
#include "suite/qbunit.h"

namespace ZPLIRKO {

int16_t NQ = 0;

namespace {

// The question's title over the frame: black on a white tab with a grey border.
void SHOWTAB(int Q) {
  PC::STR20 T = Q < 6 ? PC::CONCAT("QUESTION  #", PC::STR(Q + 1)) : PC::STR255("FINAL QUESTION");
  int N = T.length();
  MINIGRX::SETCOLOR(7, 0);
  MINIGRX::BAR(152 - 4 * N, 0, 166 + 4 * N, 10);
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::BAR(153 - 4 * N, 1, 165 + 4 * N, 9);
  MINIGRX::SETCOLOR(0, 15);
  MINIGRX::CENTER(2, T);
}

void CLEARBOX() {
  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::BAR(8, 12, 311, 47);
}

} // namespace

PC::STR40 QLINE(int Q, int B) {
  return LINEAT(12 * Q + B);
}

bool RIGHTANSWER(int Q) {
  return QLINE(Q, 5 + QANSWRS[Q])[1] == '<';
}

// The silence and both waits come also without sound, so the text is typed at the same pace.
void CLICKPRINT(int X, int Y, std::string_view S) {
  for (int I = 1; I <= int(S.size()); I++) {
    MINIGRX::PRINT(X + 8 * (I - 1), Y, S.substr(size_t(I - 1), 1));
    if (SOUNDFLAG) PC::SOUND(528);
    PC::DELAY(4);
    PC::NOSOUND();
    PC::DELAY(35);
  }
}

int FNQ() {
  int I = 0;
  while (I < QUESTIONS && QANSWRS[I] >= 0) I++;
  return I == QUESTIONS ? 255 : I;
}

// The heading comes with the very first answer of the run, a moment before the list.
void SHOWANSWRS() {
  if (!FQ || NQ == 1) {
    MINIGRX::SETCOLOR(15, 0);
    MINIGRX::PRINT(0, 62, PC::CONCAT("Detective ", NAME));
    MINIGRX::PRINT(0, 71, "believes that:");
    if (FQ) PC::DELAY(1500);
  }
  for (int I = 0; I < QUESTIONS; I++) {
    int Y = 89 + 9 * I + (I == 6 ? 9 : 0);
    MINIGRX::SETCOLOR(15, 0);
    MINIGRX::PRINT(0, Y, PC::CONCAT(PC::STR(I + 1), ">"));
    if (QANSWRS[I] >= 0) {
      MINIGRX::SETCOLOR(10, 0);
      MINIGRX::PRINT(16, Y, PC::COPY(QLINE(I, 5 + QANSWRS[I]), 2, 255));
    }
  }
}

void SHOWQUEST() {
  CLEARBOX();
  MINIGRX::BAR(0, 182, 319, 199);
  SHOWTAB(NQ);
  MINIGRX::SETCOLOR(10, 0);
  for (int I = 0; I < 4; I++) CLICKPRINT(8, 12 + 9 * I, QLINE(NQ, 1 + I));
  MINIGRX::SETCOLOR(0, 0);
  MINIGRX::BAR(0, 182, 319, 199);
  MINIGRX::SETCOLOR(15, 0);
  MINIGRX::PRINT(0, 182, QLINE(NQ, 9));
  MINIGRX::PRINT(0, 192, QLINE(NQ, 10));
}

// The compare pages keep the question file's text in lines 100-199. The box is cleared first, so
// that no tail of the question before stays on the page.
void SHOWQUEST2(int Q) {
  CLEARBOX();
  SHOWTAB(Q);
  MINIGRX::SETCOLOR(10, 0);
  for (int I = 0; I < 4; I++) MINIGRX::PRINT(8, 12 + 9 * I, TLINES[100 + 12 * Q + 1 + I]);
}

// An extended key counts as 255, which is no answer key.
void GETANSWR() {
  PC::STR255 T = PC::CONCAT(QBUNIT::FIP(QLINE(NQ, 11)), "SP\x1b");
  int P;
  do {
    KEY = READPLAIN();
    P = PC::POS(std::string_view(&KEY, 1), T);
  } while (P == 0);
  GETNEXT(KEY);
  if (NEXT != QUEST) return;
  QANSWRS[NQ] = int16_t(P - 1);
}

bool ALLCORRECT() {
  for (int Q = 0; Q < 6; Q++)
    if (!RIGHTANSWER(Q)) return false;
  return true;
}

} // namespace ZPLIRKO
