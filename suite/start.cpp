#include "suite/qbunit.h"

namespace QBUNIT {

void START() {
  SETDRIVE();
  LOADICON("SmlDisk", SMLDISKBUFF);
  LOADICON("LgeDisk", LGEDISKBUFF);
  LOADICON("SmlSwap", SMLSWAPBUFF);
  LOADICON("LgeSwap", LGESWAPBUFF);
  // There is one write-protect picture for both kinds of drive.
  LOADICON("SmlWP", SMLWPBUFF);
  LOADICON("SmlWP", LGEWPBUFF);
  LOADICON("Question", QUESTBUFF);
  LOADICON("Hand", HANDBUFF);
  LOADICON("MaGlass", MAGBUFF);
  LOADICON("HDU", HDUBUFF);
  LOADICON("Check", CHECKBUFF);
}

} // namespace QBUNIT
