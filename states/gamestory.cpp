// Reading the puzzles story in TLINES: finding a node, its command lines and answer rules, and
// drawing its text 40 columns wide with the templates filled in.
#include "graphics/minigrx.h"
#include "states/game.h"
#include "states/kivad.h"
#include "suite/qbunit.h"

#include <cmath>
#include <string>

namespace KIV {

namespace {

constexpr int MAXCOMMANDS = 16;

bool ISHEADER(const PC::STR42 &L) {
  return L.length() > 0 && L[1] == '*';
}

bool ISCOMMAND(const PC::STR42 &L) {
  return L.length() > 0 && L[1] == '>';
}

} // namespace

// Nodes are equal to one decimal, the rest cut off: 12.31 and 12.39 both become 123 and match.
bool SAMENODE(double A, double B) {
  return std::trunc(A * 10) == std::trunc(B * 10);
}

double NODENUMBER(std::string_view S) {
  size_t I = 0;
  while (I < S.size() && S[I] == ' ') I++;
  double SIGN = 1, V = 0, SCALE = 0.1;
  if (I < S.size() && (S[I] == '+' || S[I] == '-')) SIGN = S[I++] == '-' ? -1 : 1;
  int DIGITS = 0;
  for (; I < S.size() && S[I] >= '0' && S[I] <= '9'; I++, DIGITS++) V = V * 10 + (S[I] - '0');
  if (I < S.size() && S[I] == '.')
    for (I++; I < S.size() && S[I] >= '0' && S[I] <= '9'; I++, DIGITS++, SCALE /= 10)
      V += (S[I] - '0') * SCALE;
  // The whole text must be a number, so "12A" or a trailing blank gives 0, just like a real node
  // 0.
  if (DIGITS == 0 || I != S.size()) return 0;
  return SIGN * V;
}

// The first matching header wins; -1 when there is none.
int FINDNODE(double NODE) {
  for (int L = 0; L <= NUMLINES; L++)
    if (ISHEADER(TLINES[L]) && SAMENODE(NODENUMBER(PC::COPY(TLINES[L], 2, 255)), NODE)) return L;
  return -1;
}

// NUMCOMS ends as the index of the last command, -1 for none. After the first ">" line, each line
// up to the next header counts, with or without its own ">".
void LOADCOMMANDS(int H) {
  NUMCOMS = -1;
  QBUNIT::MTEXT[0] = "";
  if (H < 0) return;
  int L = H + 1;
  while (L <= NUMLINES && !ISHEADER(TLINES[L]) && !ISCOMMAND(TLINES[L])) L++;
  for (; L <= NUMLINES && !ISHEADER(TLINES[L]) && NUMCOMS < MAXCOMMANDS - 1; L++)
    QBUNIT::MTEXT[++NUMCOMS] = TLINES[L];
}

PC::STR80 COMMAND(int I) {
  if (I < 0 || I > NUMCOMS) return "";
  return QBUNIT::MTEXT[I];
}

char PROMPTKIND() {
  return COMMAND(0)[2];
}

// Rules are tried in file order from index 1, since 0 is the prompt. T is not raised to upper case
// here but the keys are, so the caller must pass capitals.
int MATCHRULE(std::string_view T) {
  for (int I = 1; I <= NUMCOMS; I++) {
    PC::STR80 K = QBUNIT::UPLINE(QBUNIT::FIQ(QBUNIT::MTEXT[I]));
    if (!K.empty() && PC::POS(K, T) > 0) return I;
    // An "@ELSE," rule takes whatever reaches it, so rules after it are never tried.
    if (PC::POS("@ELSE,", QBUNIT::MTEXT[I]) > 0) return I;
  }
  return -1;
}

double GETNEXT(std::string_view T) {
  int I = MATCHRULE(T);
  if (I < 0) return N;
  PC::STR80 R = QBUNIT::MTEXT[I];
  // The target follows the first comma: in "X,12.3" the comma is at 2 and the copy from 3 gives
  // 12.3.
  int COMMA = PC::POS(",", R);
  if (COMMA == 0) return 0;
  return NODENUMBER(PC::COPY(R, COMMA + 1, 12));
}

void SHOWTEXT(double NODE, int START, int SKIP, int C, int DOCLS) {
  MINIGRX::SETCOLOR(15, 0);
  if (DOCLS == 1)
    MINIGRX::CLS();
  else if (DOCLS == 2)
    CLS2();
  else if (DOCLS == 3)
    CLS3();
  int H = FINDNODE(NODE);
  if (H >= 0) {
    MINIGRX::SETCOLOR(C, 0);
    int Y = START;
    PC::STR40 CARRY;
    for (int L = H + 1; L <= NUMLINES && !ISHEADER(TLINES[L]) && !ISCOMMAND(TLINES[L]); L++) {
      // Words that did not fit are put before the next line's text.
      CARRY = WINDOW(Y, PC::CONCAT(CARRY, FIX(TLINES[L])));
      Y += SKIP;
    }
    WINDOW(Y, CARRY);
  }
  // Called for a missing node too, so that the previous node's commands do not stay behind.
  LOADCOMMANDS(H);
}

PC::STR40 WINDOW(int Y, std::string_view S80) {
  PC::STR80 S = S80;
  if (S.length() <= 40) {
    MINIGRX::PRINT(0, Y, S);
    return "";
  }
  // Breaks at the last blank within 40 columns: with one at 38, characters 1-38 are printed and
  // the rest returned. Without a blank the cut falls at 40.
  int SP = 40;
  while (SP > 0 && S[SP] != ' ') SP--;
  if (SP == 0) SP = 40;
  MINIGRX::PRINT(0, Y, PC::COPY(S, 1, SP));
  return PC::CONCAT(PC::COPY(S, SP + 1, 255), " ");
}

PC::STR80 FIX(std::string_view S) {
  PC::STR80 T = S;
  T = REPLACE(T, "[NAME]", NAME);
  T = REPLACE(T, "[STATE]", STATE);
  T = REPLACE(T, "[FRIEND]", FRIEND);
  return T;
}

// The search restarts from the front after each insertion, so RW must not contain SF.
PC::STR80 REPLACE(std::string_view S, std::string_view SF, std::string_view RW) {
  PC::STR80 T = S;
  for (int P; (P = PC::POS(SF, T)) > 0;) {
    PC::DELETE(T, P, PC::LENGTH(SF));
    PC::INSERT(RW, T, P);
  }
  return T;
}

} // namespace KIV
