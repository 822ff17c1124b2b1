#include "grxtest.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace GRXTEST {

static std::string DRIVE;

// Removed when the whole test program is done: not at exit, which a death test's child reaches too.
class REMOVEDRIVE : public ::testing::Environment {
  void TearDown() override {
    std::error_code ec;
    if (!DRIVE.empty()) std::filesystem::remove_all(DRIVE, ec);
  }
};
static ::testing::Environment *const CLEANUP = ::testing::AddGlobalTestEnvironment(new REMOVEDRIVE);

std::string SCRATCHDRIVE() {
  if (DRIVE.empty()) {
    char name[] = "/tmp/minigrx-test-XXXXXX";
    if (!mkdtemp(name)) std::abort();
    DRIVE = name;
  }
  if (chdir(DRIVE.c_str()) != 0) std::abort();
  for (auto &e : std::filesystem::directory_iterator(DRIVE)) std::filesystem::remove_all(e.path());
  return DRIVE;
}

} // namespace GRXTEST
