// The disk check, the icon loader and the unit's start-up.
#include "suitetest.h"

#include "harness.h"
#include "runtime/dosfile.h"
#include "suite/qbunit.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace SUITETEST;

namespace {

void TOUCH(const std::string &name, const std::string &text = "") {
  std::ofstream(name) << text;
}

struct INDRIVE : ::testing::Test {
  std::string DIR;
  void SetUp() override {
    DIR = FRESHDRIVE();
    ASSERT_EQ(chdir(DIR.c_str()), 0);
  }
};

} // namespace

TEST_F(INDRIVE, CheckDiskFindsTheFileWhateverItsLetterCase) {
  TOUCH("QBProgs.Txt", "*1\n");
  fs::create_directory("Pages");
  struct {
    const char *NAME;
    int RESULT;
  } cases[] = {{"QBProgs.Txt", QBUNIT::DISKNE},   {"QBPROGS.TXT", QBUNIT::DISKNE},
               {"qbprogs.txt", QBUNIT::DISKNE},   {"Pages", QBUNIT::DISKNE},
               {"QBLetter.Txt", QBUNIT::DISKFNF}, {"QBProgs", QBUNIT::DISKFNF}};
  for (auto &c : cases) EXPECT_EQ(QBUNIT::CHECKDISK(c.NAME), c.RESULT) << c.NAME;
}

TEST_F(INDRIVE, CheckDiskLeavesAnEmptyWriteTestFile) {
  TOUCH("WriteOff.Tst", "left from before");
  EXPECT_EQ(QBUNIT::CHECKDISK("Missing.Txt"), QBUNIT::DISKFNF);
  ASSERT_TRUE(fs::exists("WriteOff.Tst"));
  EXPECT_EQ(fs::file_size("WriteOff.Tst"), 0u);
  // The name is DOS's: an existing file in other letters is the same file, and no second one
  // appears.
  fs::remove("WriteOff.Tst");
  TOUCH("WRITEOFF.TST", "x");
  EXPECT_EQ(QBUNIT::CHECKDISK("WRITEOFF.TST"), QBUNIT::DISKNE);
  EXPECT_EQ(fs::file_size("WRITEOFF.TST"), 0u);
  EXPECT_FALSE(fs::exists("WriteOff.Tst"));
}

// The drive as the harness makes it: write-protected wins over a present file, an empty drive over
// a missing one.
TEST(DiskCommands, ProtectedAndEmptyDrives) {
  struct {
    const char *SCRIPT;
    std::string RESULTS; // with the file present, then missing
  } cases[] = {{"", "03"},
               {"disk protect\n", "11"},
               {"disk eject\n", "22"},
               {"disk protect\ndisk eject\n", "22"},
               {"disk eject\ndisk insert\n", "03"}};
  for (auto &c : cases) {
    CHILD r = RUN(c.SCRIPT, [] {
      TOUCH("KIVList.TXT");
      return std::to_string(QBUNIT::CHECKDISK("KIVList.TXT")) +
             std::to_string(QBUNIT::CHECKDISK("KIVPast1.TXT"));
    });
    EXPECT_EQ(r.CODE, 0) << c.SCRIPT;
    EXPECT_EQ(r.OUT, c.RESULTS) << c.SCRIPT;
  }
}

// The loaders' disk check loop: message 1 while the drive is empty, message 2 while the disk is
// write-protected; ESC does not close them and ENTER tries again.
TEST(DiskCommands, TheLoopShowsItsMessagesUntilTheDiskIsMended) {
  const char *script = R"(
    disk eject
    snap empty
    key ESC
    snap afteresc
    key ENTER
    snap retried
    disk insert
    disk protect
    key ENTER
    snap protected
    key ESC
    disk unprotect
    key ENTER
  )";
  CHILD r = RUN(script, [] {
    TOUCH("QBProgs.Txt");
    std::string seen;
    int E;
    do {
      E = QBUNIT::CHECKDISK("QBProgs.Txt");
      if (E != QBUNIT::DISKNE) {
        seen += std::to_string(E);
        QBUNIT::MESSAGE(E == QBUNIT::DISKWP ? 2 : 1);
      }
    } while (E != QBUNIT::DISKNE);
    return seen;
  });
  ASSERT_EQ(r.CODE, 0);
  EXPECT_EQ(r.OUT, "221");
  for (const char *snap : {"empty", "afteresc", "retried"}) {
    auto pgm = HARNESS::READPGM(r.DIR + "/" + snap + ".pgm");
    ASSERT_FALSE(pgm.empty()) << snap;
    EXPECT_EQ(TESTSCREEN::TEXTAT(pgm, 32, 94, 32, 0), "Please insert the Quillabee disk") << snap;
    EXPECT_EQ(TESTSCREEN::TEXTAT(pgm, 64, 119, 24, 1), "Press ENTER to continue.") << snap;
  }
  auto pgm = HARNESS::READPGM(r.DIR + "/protected.pgm");
  ASSERT_FALSE(pgm.empty());
  EXPECT_EQ(TESTSCREEN::TEXTAT(pgm, 56, 104, 25, 0), "protection from the disk.");
}

TEST_F(INDRIVE, LoadIconReadsTheWholeFileIntoItsBuffer) {
  std::vector<uint8_t> bytes(300);
  for (size_t i = 0; i < bytes.size(); i++) bytes[i] = uint8_t(i * 7 + 1);
  std::ofstream("Big.Icn", std::ios::binary).write(reinterpret_cast<char *>(bytes.data()), 300);
  uint8_t buff[400] = {};
  QBUNIT::LOADICON("Big", buff);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), buff));
  EXPECT_EQ(buff[300], 0);
  EXPECT_EQ(QBUNIT::ERR, 2); // two whole records, the partial third not counted

  // The name is cut to eight characters.
  uint8_t named[400] = {};
  std::ofstream("HandHand.Icn", std::ios::binary).write("\1\2", 2);
  QBUNIT::LOADICON("HandHandX", named);
  EXPECT_EQ(named[0], 1);
  EXPECT_EQ(named[1], 2);
}

TEST_F(INDRIVE, LoadIconNeverWritesPastItsBuffer) {
  std::vector<uint8_t> bytes(200, 0xEE);
  std::ofstream("Long.Icn", std::ios::binary).write(reinterpret_cast<char *>(bytes.data()), 200);
  uint8_t area[120] = {};
  QBUNIT::LOADICON("Long", area, 81);
  EXPECT_EQ(area[80], 0xEE);
  for (int i = 81; i < 120; i++) ASSERT_EQ(area[i], 0) << i;
}

TEST_F(INDRIVE, AMissingIconFileLeavesTheBufferAsItWas) {
  uint8_t buff[87];
  std::fill(std::begin(buff), std::end(buff), uint8_t(0x5A));
  testing::internal::CaptureStderr();
  QBUNIT::LOADICON("Nothing", buff);
  std::string warning = testing::internal::GetCapturedStderr();
  for (uint8_t b : buff) ASSERT_EQ(b, 0x5A);
  // One line from the host names the file.
  EXPECT_NE(warning.find("Nothing.Icn"), std::string::npos) << warning;
  EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1);
}

// Start-up fills the eleven buffers from the disk's icon files; both write-protect buffers come
// from the one file "SmlWP".
TEST(StartUp, FillsEveryIconBuffer) {
  CHILD r = RUN("", [] {
    std::string out;
    auto add = [&](const uint8_t *b, int n) {
      out.append(reinterpret_cast<const char *>(b), size_t(n));
    };
    add(QBUNIT::SMLDISKBUFF, 87);
    add(QBUNIT::LGEDISKBUFF, 99);
    add(QBUNIT::SMLSWAPBUFF, 263);
    add(QBUNIT::LGESWAPBUFF, 315);
    add(QBUNIT::SMLWPBUFF, 131);
    add(QBUNIT::LGEWPBUFF, 131);
    add(QBUNIT::QUESTBUFF, 99);
    add(QBUNIT::HANDBUFF, 81);
    add(QBUNIT::MAGBUFF, 123);
    add(QBUNIT::HDUBUFF, 115);
    add(QBUNIT::CHECKBUFF, 87);
    return out;
  });
  ASSERT_EQ(r.CODE, 0);
  struct {
    const char *FILE;
    size_t SIZE;
  } buffers[] = {{"SmlDisk", 87},  {"LgeDisk", 99}, {"SmlSwap", 263}, {"LgeSwap", 315},
                 {"SmlWP", 131},   {"SmlWP", 131},  {"Question", 99}, {"Hand", 81},
                 {"MaGlass", 123}, {"HDU", 115},    {"Check", 87}};
  size_t at = 0;
  ASSERT_EQ(r.OUT.size(), 1531u);
  for (auto &b : buffers) {
    std::vector<uint8_t> file = READBYTES(std::string(QB_DISK_DIR) + "/" + b.FILE + ".Icn");
    std::vector<uint8_t> want(b.SIZE, 0);
    std::copy_n(file.begin(), std::min(file.size(), b.SIZE), want.begin());
    EXPECT_EQ(std::vector<uint8_t>(r.OUT.begin() + long(at), r.OUT.begin() + long(at + b.SIZE)),
              want)
        << b.FILE;
    at += b.SIZE;
  }
}
