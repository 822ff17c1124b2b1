/*
 * Builds the disk folder once per test process, with two generated pictures encoded onto it, then
 * before each test enters it, copies the fixtures back and resets host and program state.
 * STARTCASE and RESTORE use relative names, so they need the folder that SetUp made current.
 */
#include "vstest.h"

#include "graphics/minigrx.h"
#include "harness.h"
#include "input/mouse.h"
#include "runtime/video.h"
#include "suite/qbunit.h"
#include "testpictures.h"
#include "tools/pakencode.h"

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace VSTEST {

namespace {

const std::string FIXTURES = std::string(QB_SOURCE_DIR) + "/tests/mystery/fixtures";

void WRITEPICTURE(const std::string &name, int (*colour)(int, int)) {
  TESTPICTURES::PLANES p;
  for (int y = 0; y < PC::SCREENHEIGHT; y++)
    for (int x = 0; x < PC::SCREENWIDTH; x++) p.SET(x, y, colour(x, y));
  HARNESS::WRITEFILE(
      name, PAKENCODE::ENCODEPICTURE(std::vector<uint8_t>(std::begin(p.BYTES), std::end(p.BYTES))));
}

int TITLECOLOUR(int x, int y) {
  // Seven colours in 40-pixel columns: x = 85 gives 1 + 2 % 7 = 3; rows from 150 down are 0.
  return y < 150 ? 1 + (x / 40) % 7 : 0;
}

} // namespace

int SCENECOLOUR(int x, int y) {
  // At (300, 100) this is 1 + (15 + 2) % 15 = 3; the modulo keeps 0 for the black band alone.
  return y > 160 ? 0 : 1 + (x / 20 + y / 40) % 15;
}

void MOUSEDRIVER(bool present) {
  PC::HOST::MOUSEPRESENT = present;
  PC::HOST::MOUSEBUTTONS = 0;
  MOUSE::START();
  ZPLIRKO::USEMOUSE = present;
}

void RESTORE(const std::string &name) {
  // Without overwrite_existing the copy would throw on a file left by an earlier test.
  fs::copy_file(FIXTURES + "/" + name, name, fs::copy_options::overwrite_existing);
}

void VSFIXTURE::SetUp() {
  // The static initialiser runs once, so later tests share this folder and any extra files left in
  // it.
  static std::string dir = [] {
    std::string d = HARNESS::FRESHDISK("mystery-unit");
    WRITEPICTURE(d + "/VSTitle.Pak", TITLECOLOUR);
    WRITEPICTURE(d + "/VSScene.Pak", SCENECOLOUR);
    return d;
  }();
  // A failure here returns before the fixtures are copied into the wrong folder.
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
  // Short lists are padded with -1 and long ones cut: {0, 2} leaves -1 from the third answer on.
  for (int i = 0; i < ZPLIRKO::QUESTIONS; i++)
    ZPLIRKO::QANSWRS[i] = int16_t(i < int(a.size()) ? a[size_t(i)] : -1);
}

} // namespace VSTEST
