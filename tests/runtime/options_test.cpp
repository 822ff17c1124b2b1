// The host's options as a teacher meets them: --help and --version, and the settings file that the
// command line overrides, with a bad line named and passed over.
#include "harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Runs the Guide headless on a fresh disk whose .config/quillabee/quillabee.conf holds CONF, to its
// title.
HARNESS::RUN GUIDEWITH(const std::string &conf, const std::vector<std::string> &extra,
                       std::string &dir) {
  dir = HARNESS::FRESHDISK("options");
  if (!conf.empty()) {
    std::filesystem::create_directories(dir + "/.config/quillabee");
    std::ofstream(dir + "/.config/quillabee/quillabee.conf") << conf;
  }
  return HARNESS::RUNIN(dir, "qbg", "snap screen\n", extra);
}

int MAXCOLOUR(const std::string &dir) {
  std::vector<uint8_t> s = HARNESS::READPGM(dir + "/screen.pgm");
  int m = -1;
  for (uint8_t c : s) m = std::max(m, int(c));
  return m;
}

TEST(HostOptions, HelpListsEveryOptionAndVersionNamesTheProgram) {
  std::string dir = HARNESS::WORKFOLDER("options");
  HARNESS::RUN help = HARNESS::RUNEXE(PROBE_EXE, dir, "", {"--help"});
  EXPECT_EQ(help.EXITCODE, 0);
  std::string out = HARNESS::READFILE(dir + "/stdout.txt");
  for (const char *o : {"--display=", "--mouse=", "--scale=", "--fullscreen",
                        "--printer=", "--print-command=", "--headless", "--script=", "--snap-dir=",
                        "--sound-log=", "--speak", "--speech-log=", "--help", "--version"})
    EXPECT_NE(out.find(o), std::string::npos) << o;
  HARNESS::RUN version = HARNESS::RUNEXE(PROBE_EXE, dir, "", {"--version"});
  EXPECT_EQ(version.EXITCODE, 0);
  EXPECT_EQ(HARNESS::READFILE(dir + "/stdout.txt").rfind("probe (Quillabee) ", 0), 0u);
}

TEST(HostOptions, TheSettingsFileCountsAndTheCommandLineWins) {
  std::string dir;
  // A CGA display from the file: the title picture in CGA colour numbers (3 at most).
  HARNESS::RUN r = GUIDEWITH("# set once for the classroom\ndisplay=cga\nscale=2\n", {}, dir);
  EXPECT_EQ(r.EXITCODE, 124) << r.STDERR;
  EXPECT_EQ(r.STDERR, "");
  EXPECT_EQ(MAXCOLOUR(dir), 3);
  r = GUIDEWITH("display=cga\n", {"--display=ega"}, dir);
  EXPECT_EQ(r.EXITCODE, 124) << r.STDERR;
  EXPECT_GT(MAXCOLOUR(dir), 3);
}

TEST(HostOptions, ABadSettingIsNamedWithItsLineAndTheRestStillCounts) {
  std::string dir;
  HARNESS::RUN r = GUIDEWITH("display=vga\nfavourite=blue\nmouse=no\n", {}, dir);
  EXPECT_EQ(r.EXITCODE, 124);
  EXPECT_NE(r.STDERR.find("quillabee.conf:1: bad display: vga"), std::string::npos) << r.STDERR;
  EXPECT_NE(r.STDERR.find("quillabee.conf:2: unknown setting: favourite"), std::string::npos)
      << r.STDERR;
  // Options for tests are not settings: a script in the file would drive every program.
  r = GUIDEWITH("script=/tmp/x\n", {}, dir);
  EXPECT_NE(r.STDERR.find("quillabee.conf:1: unknown setting: script"), std::string::npos);
}

} // namespace
