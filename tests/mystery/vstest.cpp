#include "vstest.h"

#include "graphics/minigrx.h"
#include "harness.h"
#include "input/mouse.h"
#include "runtime/video.h"
#include "suite/qbunit.h"
#include "tools/pakencode.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace VSTEST {

namespace {

const std::string FIXTURES = std::string(QB_SOURCE_DIR) + "/tests/mystery/fixtures";

void WRITEPICTURE(const std::string &name, int (*colour)(int, int)) {
  std::vector<uint8_t> planes(32000);
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 320; x++)
      for (int k = 0; k < 4; k++)
        if (colour(x, y) >> k & 1) planes[size_t(k * 8000 + y * 40 + x / 8)] |= 0x80 >> (x % 8);
  std::vector<uint8_t> pak = PAKENCODE::ENCODEPICTURE(planes);
  std::ofstream(name, std::ios::binary)
      .write(reinterpret_cast<const char *>(pak.data()), std::streamsize(pak.size()));
}

int TITLECOLOUR(int x, int y) {
  return y < 150 ? 1 + (x / 40) % 7 : 0;
}

} // namespace

int SCENECOLOUR(int x, int y) {
  return y > 160 ? 0 : 1 + (x / 20 + y / 40) % 15;
}

EVENTS TYPE(const std::string &text) {
  EVENTS e;
  for (char c : text) e = e + KEYS(c);
  return e;
}

void MOUSEDRIVER(bool present) {
  PC::HOST::MOUSEPRESENT = present;
  PC::HOST::MOUSEBUTTONS = 0;
  MOUSE::START();
  ZPLIRKO::USEMOUSE = present;
}

bool ROWIS(const SCREENSHOT &s, int x, int y, const std::string &text, int fg, int bg) {
  int cells = (320 - x) / 8;
  return TEXTAT(s, x, y, cells, fg, bg) == text + std::string(size_t(cells) - text.size(), ' ');
}

void WRITETEXT(const std::string &name, const std::vector<std::string> &lines) {
  std::ofstream f(name, std::ios::binary);
  for (auto &l : lines) f << l << "\r\n";
}

void RESTORE(const std::string &name) {
  fs::copy_file(FIXTURES + "/" + name, name, fs::copy_options::overwrite_existing);
}

void VSFIXTURE::SetUp() {
  static std::string dir = [] {
    std::string d = HARNESS::FRESHDISK("mystery-unit");
    WRITEPICTURE(d + "/VSTitle.Pak", TITLECOLOUR);
    WRITEPICTURE(d + "/VSScene.Pak", SCENECOLOUR);
    return d;
  }();
  ASSERT_EQ(chdir(dir.c_str()), 0);
  for (auto &f : fs::directory_iterator(FIXTURES)) RESTORE(f.path().filename().string());
  FEED({});
  PC::HOST::OPT.EGA = true;
  PC::HOST::DISKFAULT = 0;
  MOUSEDRIVER(false);
  QBUNIT::START();
  ZPLIRKO::INITIALIZE();
  ZPLIRKO::NEXT = ZPLIRKO::STORY;
  ZPLIRKO::KEY = 0;
  ZPLIRKO::SOUNDFLAG = false;
  ZPLIRKO::NUMLINES = -1;
  ZPLIRKO::NUMZONES = -1;
  ZPLIRKO::NUMCLUES = -1;
  ZPLIRKO::NQ = 0;
}

void STARTCASE() {
  ZPLIRKO::LOADINFO("VSInfo.TXT");
  ZPLIRKO::LOADZONES("VSZones.TXT");
  ZPLIRKO::LOADCLUES("VSClues.TXT");
  ZPLIRKO::NAME = "SAM";
}

void ANSWERS(std::vector<int> a) {
  for (int i = 0; i < ZPLIRKO::QUESTIONS; i++)
    ZPLIRKO::QANSWRS[i] = int16_t(i < int(a.size()) ? a[size_t(i)] : -1);
}

} // namespace VSTEST
