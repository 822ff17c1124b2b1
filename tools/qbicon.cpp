// qbicon [--stride N] IN.txt OUT.icn: an icon file (or a series of icons) from its text art; with
// --stride every frame of the series takes exactly N bytes.
#include "tools/iconsource.h"
#include "tools/toolfile.h"

#include <cstdlib>
#include <cstring>

int main(int argc, char **argv) {
  const char *me = "qbicon";
  const char *usage = "usage: qbicon [--stride N] IN.txt OUT.icn";
  size_t stride = 0;
  if (argc == 5 && std::strcmp(argv[1], "--stride") == 0) {
    char *end = nullptr;
    long n = std::strtol(argv[2], &end, 10);
    if (*argv[2] == 0 || *end != 0 || n < 4 || n > 65536)
      TOOLFILE::FAIL(me,
                     std::string("--stride ") + argv[2] + ": give a number of bytes, 4 or more");
    stride = size_t(n);
    argv += 2;
    argc -= 2;
  }
  if (argc != 3) TOOLFILE::FAIL(me, usage);
  std::string text, err;
  std::vector<uint8_t> icn;
  if (!TOOLFILE::READTEXT(argv[1], text, err)) TOOLFILE::FAIL(me, err);
  if (!ICONSOURCE::PARSEICONS(text, icn, err, stride))
    TOOLFILE::FAIL(me, std::string(argv[1]) + ": " + err);
  if (!TOOLFILE::WRITEBYTES(argv[2], icn, err)) TOOLFILE::FAIL(me, err);
  return 0;
}
