// The adventure's text files: one file in memory at a time, its sections found by number, the
// templates filled in and the lines word-wrapped onto the screen at 40 characters a row.
#include "adventure/arux.h"
#include "graphics/minigrx.h"
#include "runtime/process.h"
#include "suite/qbunit.h"

#include <string>

namespace ARUX {

namespace {

bool HEADER(const PC::STR40 &LINE) {
  return !LINE.empty() && LINE[1] == '*';
}

} // namespace

void LOADTEXT(std::string_view FNAME) {
  if (QBUNIT::UPLINE(FNAME) == QBUNIT::UPLINE(CURTEXT)) return;
  DISKCHECK(FNAME);
  PC::DOSFILE F;
  PC::CHECKIO(PC::OPENTEXT(F, FNAME));
  NUMLINES = -1;
  std::string LINE;
  while (!PC::EOFTEXT(F) && NUMLINES < MAXLINES - 1) {
    PC::CHECKIO(PC::READLINE(F, LINE));
    NUMLINES++;
    TLINES[NUMLINES] = LINE;
  }
  PC::CHECKIO(PC::CLOSEFILE(F));
  CURTEXT = FNAME;
}

// Leading blanks, digits, at most one point; nothing else. The digits after the first one past
// the point are read and dropped, as the number is compared in tenths truncated.
int INVAL(std::string_view S) {
  size_t I = 0;
  while (I < S.size() && S[I] == ' ') I++;
  long WHOLE = 0;
  int TENTH = 0;
  bool DIGITS = false, POINT = false, FIRSTDECIMAL = true;
  for (; I < S.size(); I++) {
    char C = S[I];
    if (C >= '0' && C <= '9') {
      DIGITS = true;
      if (!POINT) {
        if (WHOLE < 100000) WHOLE = WHOLE * 10 + (C - '0');
      } else if (FIRSTDECIMAL) {
        TENTH = C - '0';
        FIRSTDECIMAL = false;
      }
    } else if (C == '.' && !POINT) {
      POINT = true;
    } else {
      return 0;
    }
  }
  if (!DIGITS) return 0;
  return int(WHOLE * 10 + TENTH);
}

// Only a line that begins with "*" heads a section; a body line that happens to read as a
// number ("$5", "A 12") is text.
int FINDSECTION(int N) {
  for (int L = 0; L <= NUMLINES; L++) {
    if (!HEADER(TLINES[L])) continue;
    if (INVAL(TLINES[L].view().substr(1)) == N) return L;
  }
  return -1;
}

int COUNTINT(int N) {
  int C = -1;
  for (int L = 0; L < NUMLINES; L++)
    if (HEADER(TLINES[L]) && INVAL(TLINES[L].view().substr(1)) / 10 == N) C++;
  return C;
}

PC::STR80 REPLACE(std::string_view S, std::string_view SF, std::string_view RW) {
  std::string R(S);
  size_t P = 0;
  while ((P = R.find(SF, P)) != std::string::npos) {
    R.replace(P, SF.size(), RW);
    P += RW.size();
  }
  return PC::STR80(R);
}

PC::STR80 FIX(std::string_view S) {
  PC::STR80 R = REPLACE(S, "[NAME]", NAME);
  R = REPLACE(R, "[WGIFT]", WGIFT);
  R = REPLACE(R, "[AROMA]", AROMAS[VER]);
  R = REPLACE(R, "[PRESENT]", PRESTEXT[VER]);
  R = REPLACE(R, "[>]", "\x1A");
  R = REPLACE(R, "[<]", "\x1B");
  return R;
}

// Prints the first row of S and returns the rest, followed by one blank, to go in front of the
// next line. The whole rest is carried, however long a filled-in template made it.
PC::STR255 WINDOW(int Y, std::string_view S) {
  if (S.size() <= 40) {
    MINIGRX::PRINT(0, Y, S);
    return PC::STR255();
  }
  size_t BREAK = 40;
  for (size_t I = 40; I >= 1; I--)
    if (S[I - 1] == ' ') {
      BREAK = I;
      break;
    }
  MINIGRX::PRINT(0, Y, S.substr(0, BREAK));
  std::string REST(S.substr(BREAK));
  REST += ' ';
  return PC::STR255(REST);
}

void SHOWTEXT(int N, int START, int SKIP, int C, bool DOCLS) {
  MINIGRX::SETCOLOR(15, 0);
  if (DOCLS) MINIGRX::CLS();
  // A file without a line is a broken disk, not the pupil's wish to stop.
  if (NUMLINES < 0) PC::RUNERROR(PC::IO_READERROR);
  int L = FINDSECTION(N);
  if (L < 0) return;
  MINIGRX::SETCOLOR(C, 0);
  PC::STR255 CARRY;
  int Y = START;
  for (int I = L + 1; I <= NUMLINES && !HEADER(TLINES[I]); I++) {
    if (I == NUMLINES && TLINES[I].empty()) break;
    std::string S = CARRY.str();
    S += FIX(TLINES[I]).view();
    CARRY = WINDOW(Y, S);
    Y += SKIP;
  }
  // What is still carried goes on the rows below, all of it.
  while (!CARRY.empty()) {
    CARRY = WINDOW(Y, CARRY);
    Y += SKIP;
  }
}

} // namespace ARUX
