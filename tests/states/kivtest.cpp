/*
 * Puts the process-wide program and host state back to a known start before each test, reusing one
 * disk copy per folder name.
 */
#include "kivtest.h"

#include "harness.h"
#include "suite/qbunit.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <unistd.h>

namespace KIVTEST {

std::vector<int> FOUND() {
  KIV::NUME();
  std::vector<int> f;
  // Entry 150 is read from ELIST[149].
  for (int n = 1; n <= 150; n++)
    if (KIV::ELIST[n - 1]) f.push_back(n);
  return f;
}

namespace {

// The work folders of this test program, removed when it ends.
std::map<std::string, std::string> DIRS;

void REMOVEDIRS() {
  std::error_code ec;
  // Passing ec keeps a failed removal from throwing during exit.
  for (auto &d : DIRS) std::filesystem::remove_all(d.second, ec);
}

} // namespace

void KIVFIXTURE::SetUp() {
  // DIRS is empty only at the first set-up, so the handler registers once.
  if (DIRS.empty()) std::atexit(REMOVEDIRS);
  std::string &dir = DIRS[FOLDER()];
  if (dir.empty()) dir = HARNESS::FRESHDISK(FOLDER());
  // Must precede the unlink below, whose path is relative.
  ASSERT_EQ(chdir(dir.c_str()), 0);
  FEED({});
  PC::HOST::OPT.EGA = true;
  PC::HOST::DISKFAULT = 0;
  PC::HOST::PRINTEROFFLINE = false;
  PC::HOST::PRINTERJOB.clear();
  PC::HOST::OPT.PRINTER = "LPT1.PRN";
  unlink("LPT1.PRN");
  QBUNIT::START();
  KIV::INITIALIZE();
  KIV::KEY = 0;
  KIV::S = 0;
}

} // namespace KIVTEST
