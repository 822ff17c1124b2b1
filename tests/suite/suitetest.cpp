#include "suitetest.h"

#include "graphics/minigrx.h"
#include "runtime/process.h"
#include "runtime/video.h"
#include "suite/qbunit.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace SUITETEST {

namespace {

std::string DRIVEPREFIX() {
  return std::string(QB_BINARY_DIR) + "/testruns/suite-" + std::to_string(getpid()) + "-";
}

// The drive folders of a test program are removed when all its tests passed, and kept for a look
// when one failed. A child never gets here: it ends with _exit.
class REMOVEDRIVES : public ::testing::Environment {
  void TearDown() override {
    if (!::testing::UnitTest::GetInstance()->Passed()) return;
    std::error_code ec;
    std::string prefix = DRIVEPREFIX();
    for (auto &e : fs::directory_iterator(std::string(QB_BINARY_DIR) + "/testruns", ec))
      if (e.path().string().compare(0, prefix.size(), prefix) == 0) fs::remove_all(e.path(), ec);
  }
};
::testing::Environment *const CLEANUP = ::testing::AddGlobalTestEnvironment(new REMOVEDRIVES);

} // namespace

std::string FRESHDRIVE() {
  static int n = 0;
  std::string dir = DRIVEPREFIX() + std::to_string(n++);
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const char *f :
       {"Default.Fnt", "SmlDisk.Icn", "LgeDisk.Icn", "SmlSwap.Icn", "LgeSwap.Icn", "SmlWP.Icn",
        "Question.Icn", "Hand.Icn", "MaGlass.Icn", "HDU.Icn", "Check.Icn"})
    fs::copy_file(std::string(QB_DISK_DIR) + "/" + f, dir + "/" + f);
  return dir;
}

CHILD RUN(const std::string &script, const std::function<std::string()> &body,
          const std::vector<std::string> &extra) {
  CHILD c;
  c.DIR = FRESHDRIVE();
  std::string scriptpath = c.DIR + "/test.script", outpath = c.DIR + "/body.out";
  std::ofstream(scriptpath) << script;
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(c.DIR.c_str()) != 0) _exit(200);
    std::vector<std::string> args = {"test", "--headless", "--script=" + scriptpath,
                                     "--snap-dir=" + c.DIR};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char *> argv;
    for (auto &a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    PC::START(int(args.size()), argv.data(), "test");
    MINIGRX::INITGRX(MINIGRX::DETECT);
    QBUNIT::START();
    std::string out = body();
    std::ofstream(outpath, std::ios::binary) << out;
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  c.CODE = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::vector<uint8_t> out = FILEBYTES(outpath);
  c.OUT.assign(out.begin(), out.end());
  return c;
}

std::vector<uint8_t> SCREEN() {
  std::vector<uint8_t> s(320 * 200);
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 320; x++) {
      int c = 0;
      if (MINIGRX::EGA) {
        for (int k = 0; k < 4; k++) c |= (PC::EGAPLANES[k][y * 40 + x / 8] >> (7 - x % 8) & 1) << k;
      } else {
        c = PC::CGAMEM[(y % 2) * 8192 + (y / 2) * 80 + x / 4] >> (6 - 2 * (x % 4)) & 3;
      }
      s[size_t(y) * 320 + x] = uint8_t(c);
    }
  return s;
}

int PATTERNCOLOUR(int x, int y, int colours) {
  return (x * 3 + y * 5 + (x / 7) * (y / 3)) % colours;
}

void PATTERN() {
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 320; x++)
      if (MINIGRX::EGA) {
        int c = PATTERNCOLOUR(x, y, 16), o = y * 40 + x / 8, bit = 7 - x % 8;
        for (int k = 0; k < 4; k++)
          PC::EGAPLANES[k][o] = uint8_t((PC::EGAPLANES[k][o] & ~(1 << bit)) | (c >> k & 1) << bit);
      } else {
        int c = PATTERNCOLOUR(x, y, 4), s = 6 - 2 * (x % 4);
        uint8_t &b = PC::CGAMEM[(y % 2) * 8192 + (y / 2) * 80 + x / 4];
        b = uint8_t((b & ~(3 << s)) | c << s);
      }
}

std::vector<uint8_t> FILEBYTES(const std::string &path) {
  std::ifstream f(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

const std::vector<uint8_t> &FONT() {
  static std::vector<uint8_t> font = FILEBYTES(std::string(QB_DISK_DIR) + "/Default.Fnt");
  return font;
}

void PICTURE::BAR(int x1, int y1, int x2, int y2, int c) {
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); y++)
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); x++) AT(x, y) = uint8_t(c);
}

void PICTURE::RECTANGLE(int x1, int y1, int x2, int y2, int c) {
  BAR(x1, y1, x2, y1, c);
  BAR(x1, y2, x2, y2, c);
  BAR(x1, y1, x1, y2, c);
  BAR(x2, y1, x2, y2, c);
}

void PICTURE::XBAR(int x1, int y1, int x2, int y2) {
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); y++)
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); x++) AT(x, y) ^= EGA ? 15 : 3;
}

void PICTURE::PRINT(int x, int y, const std::string &t, int fg, int bg) {
  x -= x % (EGA ? 8 : 4);
  for (size_t i = 0; i < t.size(); i++)
    for (int r = 0; r < 8; r++)
      for (int b = 0; b < 8; b++) {
        bool set = FONT()[size_t(t[i] & 127) * 8 + size_t(r)] & (0x80 >> b);
        AT(x + 8 * int(i) + b, y + r) = uint8_t(set ? fg : bg);
      }
}

void PICTURE::ICON(int x, int y, const std::vector<uint8_t> &icon) {
  int w = icon[0], h = icon[1];
  for (int pass = 0; pass < 2; pass++)
    for (int r = 0; r < h; r++)
      for (int b = 0; b < 8 * w; b++)
        if (icon[size_t(2 + pass * w * h + r * w + b / 8)] & (0x80 >> (b % 8)))
          AT(x + b, y + r) = uint8_t(pass == 0 ? 0 : EGA ? 15 : 3);
}

PICTURE PATTERNPICTURE(bool ega) {
  PICTURE p;
  p.EGA = ega;
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 320; x++) p.AT(x, y) = uint8_t(PATTERNCOLOUR(x, y, ega ? 16 : 4));
  return p;
}

std::string DIFFERENCE(const std::vector<uint8_t> &got, const std::vector<uint8_t> &want) {
  if (got.size() != want.size()) return "no screen (" + std::to_string(got.size()) + " pixels)";
  for (size_t i = 0; i < got.size(); i++)
    if (got[i] != want[i]) {
      std::ostringstream s;
      s << "(" << i % 320 << ", " << i / 320 << "): got " << int(got[i]) << ", want "
        << int(want[i]);
      return s.str();
    }
  return "";
}

} // namespace SUITETEST
