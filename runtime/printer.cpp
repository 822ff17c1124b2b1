#include "runtime/printer.h"

#include "runtime/host.h"

#include <cstdio>

namespace PC {

namespace HOST {
bool PRINTEROFFLINE = false;
}

bool LPTWRITE(std::string_view text) {
  if (HOST::PRINTEROFFLINE) return false;
  FILE *f = std::fopen(HOST::OPT.PRINTER.c_str(), "ab");
  if (!f) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
}

} // namespace PC
