// The database's two loaders. Each checks the disk until it is fit, then reads the whole file.
#include "graphics/minigrx.h"
#include "runtime/process.h"
#include "states/kivad.h"
#include "suite/qbunit.h"

#include <string>

namespace KIV {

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

// Lines are cut to 42 characters; a file of more than 500 lines keeps its first 500.
void LOADTEXT(PC::STR12 FNAME) {
  if (QBUNIT::UPLINE(FNAME) == QBUNIT::UPLINE(CURTEXT)) return;
  DISKCHECK(FNAME);
  PC::CHECKIO(PC::OPENTEXT(TFILE, FNAME));
  std::string LINE;
  NUMLINES = -1;
  while (!PC::EOFTEXT(TFILE) && NUMLINES < MAXTLINES - 1) {
    NUMLINES++;
    PC::CHECKIO(PC::READLINE(TFILE, LINE));
    TLINES[NUMLINES] = LINE;
  }
  PC::CHECKIO(PC::CLOSEFILE(TFILE));
  CURTEXT = FNAME;
}

void LOADGRAPHIC(PC::STR12 FNAME) {
  DISKCHECK(FNAME);
  PC::CHECKIO(PC::OPENRECORDS(XFILE, FNAME));
  int RECORDS = 0, BYTES = 0;
  PC::CHECKIO(PC::BLOCKREAD(XFILE, HPTR, HPTRSIZE / 128, RECORDS, &BYTES));
  PC::CHECKIO(PC::CLOSEFILE(XFILE));
  MINIGRX::UNPACK(HPTR, MINIGRX::BUFF, BYTES);
  MINIGRX::SHOWPAGE(255);
}

} // namespace KIV
