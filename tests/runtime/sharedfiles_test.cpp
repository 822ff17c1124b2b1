// The files the programs write in a folder that others may write to as well (a class share): the
// printer's file and the disk check's write-test file. A link planted in their place is not
// followed, a pipe or a folder of their name is refused, and two copies printing to one file put
// each sheet in it whole.
#include "harness.h"
#include "runtime/dosfile.h"
#include "runtime/host.h"
#include "runtime/printer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class SharedFolder : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(chdir(HARNESS::WORKFOLDER("sharedfolder").c_str()), 0);
    PC::HOST::OPT.PRINTER = "LPT1.PRN";
    PC::HOST::PRINTERJOB.clear();
    PC::HOST::DISKFAULT = 0;
  }
};

// What another user may leave under the file's name.
struct PLANTED {
  const char *NAME;
  void (*PLANT)(const std::string &name);
};
const PLANTED PLANTS[] = {
    {"a link to a file of the user's",
     [](const std::string &name) { ASSERT_EQ(symlink("target.txt", name.c_str()), 0); }},
    {"a link to nowhere",
     [](const std::string &name) { ASSERT_EQ(symlink("made.txt", name.c_str()), 0); }},
    {"a pipe", [](const std::string &name) { ASSERT_EQ(mkfifo(name.c_str(), 0666), 0); }},
    {"a folder", [](const std::string &name) { ASSERT_EQ(mkdir(name.c_str(), 0777), 0); }},
};

TEST_F(SharedFolder, TheWriteTestFileIsMadeEmptyOnlyWhereItIsARegularFile) {
  HARNESS::WRITEFILE("WriteOff.Tst", {'o', 'l', 'd'});
  EXPECT_EQ(PC::CREATEFILE("WriteOff.Tst"), PC::IO_OK);
  EXPECT_EQ(HARNESS::READFILE("WriteOff.Tst"), "");
  for (const PLANTED &p : PLANTS) {
    SCOPED_TRACE(p.NAME);
    fs::remove_all("WriteOff.Tst");
    fs::remove("made.txt");
    HARNESS::WRITEFILE("target.txt", {'k', 'e', 'e', 'p'});
    p.PLANT("WriteOff.Tst");
    // As a file this user may not write: the disk check shows the write-protected disk.
    EXPECT_EQ(PC::CREATEFILE("WriteOff.Tst"), PC::IO_WRITEPROTECTED);
    EXPECT_EQ(HARNESS::READFILE("target.txt"), "keep");
    EXPECT_NE(access("made.txt", F_OK), 0);
  }
}

TEST_F(SharedFolder, ThePrinterWritesOnlyToARegularFile) {
  for (const PLANTED &p : PLANTS) {
    SCOPED_TRACE(p.NAME);
    fs::remove_all("LPT1.PRN");
    fs::remove("made.txt");
    HARNESS::WRITEFILE("target.txt", {'k', 'e', 'e', 'p'});
    p.PLANT("LPT1.PRN");
    // The printer is off line: the sheet stays with it.
    EXPECT_TRUE(PC::LPTWRITE("A LINE\r\n"));
    EXPECT_FALSE(PC::LPTWRITE("\f"));
    EXPECT_EQ(PC::HOST::PRINTERJOB, "A LINE\r\n");
    EXPECT_EQ(HARNESS::READFILE("target.txt"), "keep");
    EXPECT_NE(access("made.txt", F_OK), 0);
    PC::HOST::PRINTERJOB.clear();
  }
  fs::remove_all("LPT1.PRN");
  EXPECT_TRUE(PC::LPTWRITE("A LINE\r\n"));
  EXPECT_TRUE(PC::LPTWRITE("\f"));
  EXPECT_EQ(HARNESS::READFILE("LPT1.PRN"), "A LINE\r\n\f");
}

// Sheet N of copy C: ten numbered lines, each written on its own, then the form feed.
std::string LINE(char c, int n, int l) {
  return std::string("copy ") + c + " sheet " + std::to_string(n) + " line " + std::to_string(l) +
         "\r\n";
}

TEST_F(SharedFolder, TwoCopiesPrintingToOneFilePutEachSheetWhole) {
  constexpr int SHEETS = 200, LINES = 10;
  pid_t copies[2];
  for (int k = 0; k < 2; k++) {
    copies[k] = fork();
    ASSERT_GE(copies[k], 0);
    if (copies[k] == 0) {
      bool ok = true;
      for (int n = 0; n < SHEETS; n++) {
        for (int l = 0; l < LINES; l++) ok &= PC::LPTWRITE(LINE(char('A' + k), n, l));
        ok &= PC::LPTWRITE("\f");
      }
      _exit(ok ? 0 : 1);
    }
  }
  for (pid_t c : copies) {
    int status = 0;
    ASSERT_EQ(waitpid(c, &status, 0), c);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::string printed = HARNESS::READFILE("LPT1.PRN");
  int next[2] = {0, 0}, bad = 0;
  for (size_t a = 0, b; (b = printed.find('\f', a)) != std::string::npos; a = b + 1) {
    std::string sheet = printed.substr(a, b - a + 1);
    int k = sheet.size() > 5 && sheet[5] == 'B' ? 1 : 0;
    std::string want;
    for (int l = 0; l < LINES; l++) want += LINE(char('A' + k), next[k], l);
    if (sheet == want + "\f")
      next[k]++;
    else
      bad++;
  }
  EXPECT_EQ(bad, 0);
  EXPECT_EQ(next[0], SHEETS);
  EXPECT_EQ(next[1], SHEETS);
}

} // namespace
