/*
 * Runs a test body in a forked child, so that the emulated machine's global state starts afresh
 * for each run and a crash cannot end the test program. The child works in a drive folder of its
 * own and hands its result back through a file there. The parent waits, then gathers exit code and
 * output.
 */
#include "suitetest.h"

#include "graphics/minigrx.h"
#include "runtime/process.h"
#include "runtime/video.h"
#include "suite/qbunit.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace SUITETEST {

namespace {

// The closing dash keeps process 12 from matching the folders of process 123.
std::string DRIVEPREFIX() {
  return std::string(QB_BINARY_DIR) + "/testruns/suite-" + std::to_string(getpid()) + "-";
}

// The drive folders of a test program are removed when all its tests passed, and kept for a look
// when one failed. A child never gets here: it ends with _exit.
class REMOVEDRIVES : public ::testing::Environment {
  void TearDown() override {
    if (!::testing::UnitTest::GetInstance()->Passed()) return;
    // With an error code given, a missing testruns folder yields an empty loop instead of an
    // exception.
    std::error_code ec;
    std::string prefix = DRIVEPREFIX();
    for (auto &e : fs::directory_iterator(std::string(QB_BINARY_DIR) + "/testruns", ec))
      if (e.path().string().compare(0, prefix.size(), prefix) == 0) fs::remove_all(e.path(), ec);
  }
};
::testing::Environment *const CLEANUP = ::testing::AddGlobalTestEnvironment(new REMOVEDRIVES);

} // namespace

std::string FRESHDRIVE() {
  std::string dir = HARNESS::WORKFOLDER("suite"); // named as DRIVEPREFIX says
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
    // Must precede the start-up below, which reads the icon files from the current folder.
    if (chdir(c.DIR.c_str()) != 0) _exit(200);
    HARNESS::OWNSETTINGS(c.DIR);
    std::vector<std::string> args = {"test", "--headless", "--script=" + scriptpath,
                                     "--snap-dir=" + c.DIR};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char *> argv;
    // These pointers reach into the strings of args, so args must not change from here on.
    for (auto &a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    PC::START(int(args.size()), argv.data(), "test");
    MINIGRX::INITGRX(MINIGRX::DETECT);
    QBUNIT::START();
    std::string out = body();
    // The temporary stream closes at the end of this statement; _exit would not flush it.
    std::ofstream(outpath, std::ios::binary) << out;
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child killed by signal 11 gives 139.
  c.CODE = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::vector<uint8_t> out = READBYTES(outpath);
  c.OUT.assign(out.begin(), out.end());
  return c;
}

} // namespace SUITETEST
