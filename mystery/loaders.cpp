// The mystery's loaders. Each checks the disk until it is fit and reads the whole file. Pictures
// and texts keep the file's name, so that asking for the same file again (in any letter case) skips
// the disk; the info, zones and clues are read once, at start-up. Every reader stays inside its
// table: lines past the table's end are not read.
#include "graphics/minigrx.h"
#include "mystery/zplirko.h"
#include "runtime/process.h"
#include "suite/qbunit.h"

#include <string>

namespace ZPLIRKO {

namespace {

// The number before the first "," of T, and T without it and its ",".
int NEXTNUMBER(PC::STR255 &T) {
  int P = PC::POS(",", T);
  int N = 0;
  PC::VAL(PC::COPY(T, 1, P - 1), N, ERR);
  PC::DELETE(T, 1, P);
  return N;
}

} // namespace

bool SAMENAME(std::string_view A, std::string_view B) {
  return QBUNIT::UPLINE(A) == QBUNIT::UPLINE(B);
}

// The pupil can only leave this loop by mending the disk. One of the four copies of this loop, in
// guide/, states/, adventure/ and mystery/ (HACKING.md, Copies): a change is made in all four.
void DISKCHECK(std::string_view FNAME) {
  int E;
  do {
    E = QBUNIT::CHECKDISK(FNAME);
    if (E == QBUNIT::DISKWP)
      QBUNIT::MESSAGE(2);
    else if (E != QBUNIT::DISKNE)
      QBUNIT::MESSAGE(1);
  } while (E != QBUNIT::DISKNE);
}

// The same loader as the Guide's (guide/loaders.cpp, HACKING.md, Copies): changed together.
void LOADGRAPHIC(PC::STR12 FNAME) {
  bool NEWPICTURE = !SAMENAME(FNAME, CURGRAPHIC);
  if (NEWPICTURE) {
    DISKCHECK(FNAME);
    PC::CHECKIO(PC::OPENRECORDS(XFILE, FNAME));
    int RECORDS = 0;
    PC::CHECKIO(PC::BLOCKREAD(XFILE, HPTR, HPTRSIZE / 128, RECORDS, &HPTRLEN));
    PC::CHECKIO(PC::CLOSEFILE(XFILE));
    MINIGRX::UNPACK(HPTR, MINIGRX::BUFF, HPTRLEN);
    MINIGRX::SHOWPAGE(255);
    CURGRAPHIC = FNAME;
    // The glass's save area and the question frame overwrite the first page buffer; the second
    // keeps the CGA picture.
    if (MINIGRX::CGA) MINIGRX::HIDEPAGE(1);
  } else if (MINIGRX::CGA) {
    MINIGRX::SHOWPAGE(1);
  } else {
    MINIGRX::UNPACK(HPTR, MINIGRX::BUFF, HPTRLEN);
    MINIGRX::SHOWPAGE(0);
  }
}

// At most MAXREAD lines (and never more than the table holds) are read.
void LOADTEXT(PC::STR12 FNAME, int MAXREAD) {
  if (SAMENAME(FNAME, CURTEXT)) return;
  if (MAXREAD > MAXLINES) MAXREAD = MAXLINES;
  DISKCHECK(FNAME);
  PC::CHECKIO(PC::OPENTEXT(TFILE, FNAME));
  std::string LINE;
  NUMLINES = -1;
  while (!PC::EOFTEXT(TFILE) && NUMLINES < MAXREAD - 1) {
    NUMLINES++;
    PC::CHECKIO(PC::READLINE(TFILE, LINE));
    TLINES[NUMLINES] = LINE;
  }
  PC::CHECKIO(PC::CLOSEFILE(TFILE));
  CURTEXT = FNAME;
}

PC::STR40 LINEAT(int I) {
  if (I < 0 || I > NUMLINES) return "";
  return TLINES[I];
}

// The colour table was reset by INITGRX; line 5 sets it anew. A number missing from the line
// counts as 0.
void LOADINFO(PC::STR12 FNAME) {
  DISKCHECK(FNAME);
  PC::DOSFILE F;
  PC::CHECKIO(PC::OPENTEXT(F, FNAME));
  std::string LINE;
  for (auto &L : INFO) {
    PC::CHECKIO(PC::READLINE(F, LINE));
    L = LINE;
  }
  PC::CHECKIO(PC::READLINE(F, LINE));
  PC::STR255 T = PC::CONCAT(LINE, ",");
  for (int I = 0; I < 16; I++) MINIGRX::SETTFRCOLOR(I, NEXTNUMBER(T));
  PC::CHECKIO(PC::CLOSEFILE(F));
}

// One zone a line; lines past the sixteenth are not read.
void LOADZONES(PC::STR12 FNAME) {
  DISKCHECK(FNAME);
  PC::DOSFILE F;
  PC::CHECKIO(PC::OPENTEXT(F, FNAME));
  std::string LINE;
  NUMZONES = -1;
  while (!PC::EOFTEXT(F) && NUMZONES < MAXZONES - 1) {
    NUMZONES++;
    PC::CHECKIO(PC::READLINE(F, LINE));
    PC::STR255 T = PC::CONCAT(LINE, ",");
    ZONE &Z = ZONES[NUMZONES];
    Z.X1 = int16_t(NEXTNUMBER(T));
    Z.Y1 = int16_t(NEXTNUMBER(T));
    Z.X2 = int16_t(NEXTNUMBER(T));
    Z.Y2 = int16_t(NEXTNUMBER(T));
    Z.CLUE = int16_t(NEXTNUMBER(T));
  }
  PC::CHECKIO(PC::CLOSEFILE(F));
}

// Three lines a clue; clues past the sixteenth are not read.
void LOADCLUES(PC::STR12 FNAME) {
  DISKCHECK(FNAME);
  PC::DOSFILE F;
  PC::CHECKIO(PC::OPENTEXT(F, FNAME));
  std::string LINE;
  NUMCLUES = -1;
  while (!PC::EOFTEXT(F) && NUMCLUES < MAXCLUES - 1) {
    NUMCLUES++;
    for (auto &L : CLUES[NUMCLUES]) {
      PC::CHECKIO(PC::READLINE(F, LINE));
      L = LINE;
    }
  }
  PC::CHECKIO(PC::CLOSEFILE(F));
}

} // namespace ZPLIRKO
