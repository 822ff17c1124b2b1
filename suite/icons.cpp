#include "suite/qbunit.h"

#include "runtime/dosfile.h"
#include "runtime/process.h"

namespace QBUNIT {

int16_t ERR = 0;

uint8_t SMLDISKBUFF[87];
uint8_t LGEDISKBUFF[99];
uint8_t SMLSWAPBUFF[263];
uint8_t LGESWAPBUFF[315];
uint8_t SMLWPBUFF[131];
uint8_t LGEWPBUFF[131];
uint8_t QUESTBUFF[99];
uint8_t HANDBUFF[81];
uint8_t MAGBUFF[123];
uint8_t HDUBUFF[115];
uint8_t CHECKBUFF[87];

// The loader asks for 128 records and the system delivers the whole file. The records land in an
// area of that size first, so that a file longer than its buffer fills the buffer and no more.
void LOADICON(std::string_view INAME, uint8_t *BPTR, int SIZE) {
  PC::STR8 NAME = INAME;
  PC::DOSFILE F;
  PC::STR12 FNAME = PC::CONCAT(NAME, ".Icn");
  if (PC::OPENRECORDS(F, FNAME) != PC::IO_OK) {
    // The unit goes on without the picture, as the original did; the host says which file it was.
    PC::HOSTWARNING(PC::CONCAT("missing icon file ", FNAME).str().c_str());
    return;
  }
  uint8_t AREA[128 * 128];
  int RECORDS = 0, BYTES = 0;
  PC::BLOCKREAD(F, AREA, 128, RECORDS, &BYTES);
  PC::CLOSEFILE(F);
  ERR = int16_t(RECORDS);
  for (int I = 0; I < BYTES && I < SIZE; I++) BPTR[I] = AREA[I];
}

} // namespace QBUNIT
