// The settings file's reader over any text: every line it says is one short line of printable
// characters, a flood is counted rather than said, and no setting reaches what only a test may set
// (the headless run, its script, snapshots and sound log).
#include "fuzzing.h"

#include "runtime/host.h"

#include <cstring>
#include <string>

using namespace PC::HOST;

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string text(reinterpret_cast<const char *>(data), size);
  OPT = OPTIONS();
  std::vector<std::string> said = APPLYSETTINGS(text, "/etc/xdg/quillabee/quillabee.conf");
  if (said.size() > 11) __builtin_trap();
  for (const std::string &line : said) {
    if (line.size() > 160) __builtin_trap();
    for (char c : line)
      if (c < 32 || c > 126) __builtin_trap();
  }
  if (OPT.HEADLESS || !OPT.SCRIPT.empty() || OPT.SNAPDIR != "." || !OPT.SOUNDLOG.empty())
    __builtin_trap();
  if (OPT.SCALE < 0 || OPT.SCALE > 16 || OPT.MOUSE < -1 || OPT.MOUSE > 1 || OPT.PRINTER.empty())
    __builtin_trap();
  for (const std::string &w : OPT.PRINTCOMMAND)
    if (w.empty() || w.find_first_of(" \t") != std::string::npos) __builtin_trap();
  return 0;
}

std::vector<std::vector<uint8_t>> FUZZSEEDS() {
  const char *files[] = {
      "# the room's settings\ndisplay=cga\nmouse=no\nscale=3\nfullscreen=yes\n"
      "print-command=lp -d room4\r\nprinter=/srv/class/printout.txt\n",
      "  --display=ega  \n\n#x\nfullscreen\nscale=17\nscale=\nmouse=maybe\nscript=/tmp/x\n"
      "headless\nfavourite=\x1b[2J\x01\xff\n",
      "print-command=   \nprinter=\n\tdisplay=cga\t\nspeak=\x1b\nspeak\n"};
  std::vector<std::vector<uint8_t>> out;
  for (const char *f : files) out.emplace_back(f, f + std::strlen(f));
  return out;
}
