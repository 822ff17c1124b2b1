#include "suite/qbunit.h"

#include "runtime/dosfile.h"

namespace QBUNIT {

int16_t DRIVETYPE = 0;

void SETDRIVE() {
  long L = PC::DISKSIZE();
  if (L < 400000)
    DRIVETYPE = 0;
  else if (L < 2000000)
    DRIVETYPE = 1;
  else
    DRIVETYPE = 2;
}

// Creating the write-test file is how a DOS program learns that the disk is write-protected or the
// drive empty: the run time's error codes tell the two apart. An ordinary error below 150 (a denied
// access) says nothing about the drive, so the search decides.
int CHECKDISK(std::string_view FNAME) {
  int IO = PC::CREATEFILE("WriteOff.Tst");
  if (IO == PC::IO_WRITEPROTECTED) return DISKWP;
  if (IO > PC::IO_WRITEPROTECTED) return DISKNR;
  return PC::FINDFILE(FNAME) ? DISKNE : DISKFNF;
}

} // namespace QBUNIT
