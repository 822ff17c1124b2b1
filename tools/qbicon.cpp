// qbicon IN.txt OUT.icn: an icon file (or a series of icons) from its text art.
#include "tools/iconsource.h"
#include "tools/toolfile.h"

int main(int argc, char **argv) {
  const char *me = "qbicon";
  if (argc != 3) TOOLFILE::FAIL(me, "usage: qbicon IN.txt OUT.icn");
  std::string text, err;
  std::vector<uint8_t> icn;
  if (!TOOLFILE::READTEXT(argv[1], text, err)) TOOLFILE::FAIL(me, err);
  if (!ICONSOURCE::PARSEICONS(text, icn, err))
    TOOLFILE::FAIL(me, std::string(argv[1]) + ": " + err);
  if (!TOOLFILE::WRITEBYTES(argv[2], icn, err)) TOOLFILE::FAIL(me, err);
  return 0;
}
