// The Guide's two loaders. Each checks the disk until it is fit, reads the whole file, and keeps
// the file's name so that asking for the same file again (in any letter case) skips the disk.
#include "graphics/minigrx.h"
#include "guide/qbg.h"
#include "runtime/process.h"
#include "suite/qbunit.h"

#include <string>

namespace QBG {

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

// The same loader as the mystery's (mystery/loaders.cpp, HACKING.md, Copies): changed together.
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
    // The Hand's save area overwrites the first page buffer; the second keeps the CGA picture.
    if (MINIGRX::CGA) MINIGRX::HIDEPAGE(1);
  } else if (MINIGRX::CGA) {
    MINIGRX::SHOWPAGE(1);
  } else {
    MINIGRX::UNPACK(HPTR, MINIGRX::BUFF, HPTRLEN);
    MINIGRX::SHOWPAGE(0);
  }
}

// Header lines are cut to 80 characters and body lines to 40; a body of more than 200 lines keeps
// its first 200.
void LOADTEXT(PC::STR12 FNAME) {
  if (SAMENAME(FNAME, CURTEXT)) return;
  DISKCHECK(FNAME);
  PC::CHECKIO(PC::OPENTEXT(TFILE, FNAME));
  std::string LINE;
  for (int I = 0; I < MAXHEADER; I++) {
    PC::CHECKIO(PC::READLINE(TFILE, LINE));
    CLINE[I] = LINE;
  }
  NUMLINES = -1;
  while (!PC::EOFTEXT(TFILE) && NUMLINES < MAXLINES - 1) {
    NUMLINES++;
    PC::CHECKIO(PC::READLINE(TFILE, LINE));
    TLINES[NUMLINES] = LINE;
  }
  PC::CHECKIO(PC::CLOSEFILE(TFILE));
  CURTEXT = FNAME;
}

} // namespace QBG
