// Snapshots and the host's other files are written whole or not at all: a run killed while it
// writes one (here by a file size limit) leaves no truncated picture under the snapshot's name,
// and the next run that writes in the folder sweeps the killed run's temporary away.
#include "harness.h"
#include "runtime/wholefile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> TEMPORARIES(const std::string &dir) {
  std::vector<std::string> found;
  for (auto &e : fs::directory_iterator(dir)) {
    std::string n = e.path().filename().string();
    if (n.size() > 5 && n.compare(n.size() - 5, 5, ".part") == 0) found.push_back(n);
  }
  return found;
}

TEST(Snapshot, ARunKilledWhileWritingLeavesNoTruncatedSnapshot) {
  std::string dir = HARNESS::WORKFOLDER("snapshot");
  rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 10000; // less than a snapshot's 64015 bytes
  setrlimit(RLIMIT_FSIZE, &small);
  HARNESS::RUN killed = HARNESS::RUNEXE(PROBE_EXE, dir, "key g\nsnap a\nkey q\n");
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(killed.EXITCODE, 128 + SIGXFSZ);
  EXPECT_FALSE(fs::exists(dir + "/a.pgm"));
  EXPECT_EQ(TEMPORARIES(dir).size(), 1u);

  HARNESS::RUN again = HARNESS::RUNEXE(PROBE_EXE, dir, "key g\nsnap a\nkey q\n");
  EXPECT_EQ(again.EXITCODE, 7) << again.STDERR;
  EXPECT_EQ(HARNESS::READPGM(dir + "/a.pgm").at(0), 2);
  EXPECT_TRUE(fs::exists(dir + "/a.png"));
  EXPECT_TRUE(TEMPORARIES(dir).empty());
}

// The small files (the window's state) go the same way: each replaces the last whole, a link
// planted under the temporary's name is not followed, and nothing is left beside.
TEST(Snapshot, SmallFilesAreReplacedWholeAndFollowNoPlantedLink) {
  std::string dir = HARNESS::WORKFOLDER("wholefile");
  std::string path = dir + "/state";
  ASSERT_TRUE(PC::HOST::WRITEWHOLE(path, "first\n"));
  ASSERT_TRUE(PC::HOST::WRITEWHOLE(path, "second\n"));
  EXPECT_EQ(HARNESS::READFILE(path), "second\n");
  EXPECT_TRUE(TEMPORARIES(dir).empty());

  HARNESS::WRITEFILE(dir + "/victim", {'k', 'e', 'p', 't'});
  std::string temporary = dir + "/.state." + std::to_string(getpid()) + ".part";
  ASSERT_EQ(symlink("victim", temporary.c_str()), 0);
  EXPECT_TRUE(PC::HOST::WRITEWHOLE(path, "third\n"));
  EXPECT_EQ(HARNESS::READFILE(dir + "/victim"), "kept");
  EXPECT_EQ(HARNESS::READFILE(path), "third\n");
  EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
}

} // namespace
