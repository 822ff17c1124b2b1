// qbfont IN.txt OUT.fnt: the 1024-byte font file from its text art.
#include "tools/fontsource.h"
#include "tools/toolfile.h"

int main(int argc, char **argv) {
  const char *me = "qbfont";
  if (argc != 3) TOOLFILE::FAIL(me, "usage: qbfont IN.txt OUT.fnt");
  std::string text, err;
  std::vector<uint8_t> fnt;
  if (!TOOLFILE::READTEXT(argv[1], text, err)) TOOLFILE::FAIL(me, err);
  if (!FONTSOURCE::PARSEFONT(text, fnt, err)) TOOLFILE::FAIL(me, std::string(argv[1]) + ": " + err);
  if (!TOOLFILE::WRITEBYTES(argv[2], fnt, err)) TOOLFILE::FAIL(me, err);
  return 0;
}
