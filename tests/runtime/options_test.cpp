// The host's options as a teacher meets them: --help and --version, the room's settings under
// /etc/xdg and the pupil's own that the command line overrides, a bad line named and passed over,
// and the desktop's folders for what the suite saves for the pupil.
#include "harness.h"
#include "runtime/host.h"
#include "runtime/screenshotfile.h"
#include "runtime/video.h"
#include "runtime/windowstate.h"
#include "runtime/xdgdirs.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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

// In-process runs of the parser, in a home of their own: HOME, the user's settings (.config), two
// system folders for $XDG_CONFIG_DIRS and nothing else of the environment that counts.
class Settings : public ::testing::Test {
protected:
  std::string HOME;
  std::map<std::string, std::string> SAVED;
  const char *VARS[8] = {"HOME",
                         "XDG_CONFIG_HOME",
                         "XDG_CONFIG_DIRS",
                         "XDG_PICTURES_DIR",
                         "XDG_DOCUMENTS_DIR",
                         "QUILLABEE_INSTALLED",
                         "QUILLABEE_CHECKOPTIONS",
                         "XDG_STATE_HOME"};

  void SetUp() override {
    for (const char *v : VARS)
      if (const char *x = std::getenv(v)) SAVED[v] = x;
    for (const char *v : VARS) unsetenv(v);
    HOME = HARNESS::WORKFOLDER("settings");
    PC::HOST::TITLE = "probe";
    setenv("HOME", HOME.c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (HOME + "/room:" + HOME + "/site").c_str(), 1);
  }
  void TearDown() override {
    for (const char *v : VARS) unsetenv(v);
    for (auto &[k, v] : SAVED) setenv(k.c_str(), v.c_str(), 1);
    tzset();
    PC::HOST::OPT = PC::HOST::OPTIONS();
  }
  // DIR/quillabee/quillabee.conf under the home (".config", "room", "site").
  void CONF(const std::string &dir, const std::string &text) {
    std::filesystem::create_directories(HOME + "/" + dir + "/quillabee");
    std::ofstream(HOME + "/" + dir + "/quillabee/quillabee.conf", std::ios::binary) << text;
  }
  // PARSEOPTIONS over ARGS; what it said on stderr into SAID.
  bool PARSE(std::vector<std::string> args, std::string &said) {
    args.insert(args.begin(), "probe");
    std::vector<char *> argv;
    for (auto &a : args) argv.push_back(a.data());
    std::string message;
    testing::internal::CaptureStderr();
    bool ok = PC::HOST::PARSEOPTIONS(int(argv.size()), argv.data(), message);
    said = testing::internal::GetCapturedStderr();
    return ok;
  }
};

TEST_F(Settings, TheUsersLinesWinOverTheRoomsAndTheCommandLineOverBoth) {
  // The room's file (first of $XDG_CONFIG_DIRS) over the site's, the user's over both, each line
  // on its own; the command line last.
  CONF("site", "display=cga\nscale=2\nmouse=no\nprinter=site.prn\n");
  CONF("room", "scale=3\nprinter=room.prn\nprint-command=lp -d room4\n");
  CONF(".config", "printer=mine.prn\n");
  std::string said;
  ASSERT_TRUE(PARSE({"--mouse=yes"}, said));
  EXPECT_EQ(said, "");
  EXPECT_FALSE(PC::HOST::OPT.EGA);              // the site's only
  EXPECT_EQ(PC::HOST::OPT.SCALE, 3);            // the room's over the site's
  EXPECT_EQ(PC::HOST::OPT.PRINTER, "mine.prn"); // the user's over both
  EXPECT_EQ(PC::HOST::OPT.PRINTCOMMAND,         // the room's, the user says nothing of it
            (std::vector<std::string>{"lp", "-d", "room4"}));
  EXPECT_EQ(PC::HOST::OPT.MOUSE, 1); // the command line over the site's
}

TEST_F(Settings, APrintCommandIsSplitAsTheShellSplitsItAndNeverRunByOne) {
  // The teacher's quotes hold a word together, on the command line and in a settings file alike;
  // what the shell would expand reaches the command as it is.
  struct CASE {
    const char *NAME;
    const char *VALUE;
    std::vector<std::string> WORDS; // empty: refused
  } cases[] = {
      {.NAME = "plain words", .VALUE = "lp -d room4", .WORDS = {"lp", "-d", "room4"}},
      {.NAME = "a script in single quotes",
       .VALUE = "sh -c 'cat >>/tmp/x; exit 1'",
       .WORDS = {"sh", "-c", "cat >>/tmp/x; exit 1"}},
      {.NAME = "double quotes and their escapes",
       .VALUE = "lp -t \"Room \\\"4\\\"\" -o x=\"a b\"c",
       .WORDS = {"lp", "-t", "Room \"4\"", "-o", "x=a bc"}},
      {.NAME = "a backslash outside quotes", .VALUE = "my\\ printer", .WORDS = {"my printer"}},
      {.NAME = "nothing expanded",
       .VALUE = "echo $HOME `id` *",
       .WORDS = {"echo", "$HOME", "`id`", "*"}},
      {.NAME = "an unclosed quote", .VALUE = "sh -c 'cat", .WORDS = {}},
      {.NAME = "nothing", .VALUE = "  ", .WORDS = {}},
  };
  for (const CASE &c : cases) {
    SCOPED_TRACE(c.NAME);
    std::string said;
    bool ok = PARSE({std::string("--print-command=") + c.VALUE}, said);
    EXPECT_EQ(ok, !c.WORDS.empty());
    if (ok) {
      EXPECT_EQ(PC::HOST::OPT.PRINTCOMMAND, c.WORDS);
    }
    CONF("room", std::string("print-command=") + c.VALUE + "\n");
    ASSERT_TRUE(PARSE({}, said));
    if (c.WORDS.empty()) {
      EXPECT_NE(said.find("quillabee.conf:1: bad print-command"), std::string::npos) << said;
    } else {
      EXPECT_EQ(PC::HOST::OPT.PRINTCOMMAND, c.WORDS) << said;
    }
  }
}

TEST_F(Settings, RelativeFoldersAreIgnoredAndTheDefaultsStand) {
  CONF(".config", "display=cga\n");
  setenv("XDG_CONFIG_HOME", "relative/config", 1); // not absolute: ~/.config stands
  setenv("XDG_CONFIG_DIRS", ("etc:" + HOME + "/room").c_str(), 1);
  EXPECT_EQ(PC::HOST::CONFIGDIRS(), std::vector<std::string>{HOME + "/room"});
  std::string said;
  ASSERT_TRUE(PARSE({}, said));
  EXPECT_FALSE(PC::HOST::OPT.EGA);
  unsetenv("XDG_CONFIG_DIRS");
  EXPECT_EQ(PC::HOST::CONFIGDIRS(), std::vector<std::string>{"/etc/xdg"});
  setenv("XDG_STATE_HOME", "/state", 1);
  EXPECT_EQ(PC::HOST::STATEHOME(), "/state");
  unsetenv("XDG_STATE_HOME");
  EXPECT_EQ(PC::HOST::STATEHOME(), HOME + "/.local/state");
}

TEST_F(Settings, OnlyARegularFileOfASensibleSizeIsRead) {
  // Each stands where the user's file goes; the room's still counts, and the start goes on.
  struct CASE {
    const char *NAME;
    const char *WHY;
  } cases[] = {{.NAME = "fifo", .WHY = "not a regular file"},
               {.NAME = "folder", .WHY = "not a regular file"},
               {.NAME = "device", .WHY = "not a regular file"},
               {.NAME = "large", .WHY = "larger than 64 KB"}};
  CONF("room", "display=cga\n");
  std::string conf = HOME + "/.config/quillabee/quillabee.conf";
  for (const CASE &c : cases) {
    SCOPED_TRACE(c.NAME);
    std::filesystem::create_directories(HOME + "/.config/quillabee");
    std::filesystem::remove_all(conf);
    std::string name = c.NAME;
    if (name == "fifo") {
      ASSERT_EQ(mkfifo(conf.c_str(), 0600), 0); // would hang a plain read
    }
    if (name == "folder") std::filesystem::create_directory(conf);
    if (name == "device") std::filesystem::create_symlink("/dev/zero", conf); // endless
    if (name == "large") std::ofstream(conf) << std::string(70000, '#');
    std::string said;
    ASSERT_TRUE(PARSE({}, said));
    EXPECT_EQ(said, "probe: " + conf + ": not read: " + c.WHY + "\n");
    EXPECT_FALSE(PC::HOST::OPT.EGA);
  }
}

TEST_F(Settings, ABadLineIsQuotedCutShortAndEscapedAndAFloodIsCounted) {
  std::string line = "display=" + std::string("\x1b[2J\t\\") + std::string(30000, 'x');
  std::string flood;
  for (int i = 0; i < 25; i++) flood += "colour=" + std::to_string(i) + "\n";
  CONF(".config", line + "\nmouse=no\n" + flood);
  std::string said;
  ASSERT_TRUE(PARSE({}, said));
  EXPECT_EQ(PC::HOST::OPT.MOUSE, 0); // the good line between still counts
  std::string conf = HOME + "/.config/quillabee/quillabee.conf";
  std::string first = said.substr(0, said.find('\n'));
  EXPECT_EQ(first, "probe: " + conf + ":1: bad display: \\x1B[2J\\x09\\x5C" + std::string(45, 'x') +
                       "...");
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 11) << said; // ten lines and a count
  EXPECT_NE(said.find(":11: unknown setting: colour=8\n"), std::string::npos) << said;
  EXPECT_NE(said.find(conf + ": 16 more bad lines\n"), std::string::npos) << said;
  // A bad option of the command line is cut as well.
  EXPECT_FALSE(PARSE({"--" + std::string(5000, 'z')}, said));
}

TEST_F(Settings, InstalledPrintoutsGoToTheDocumentsFolder) {
  std::string docs = "/Quillabee printout.txt";
  std::string said;
  ASSERT_TRUE(PARSE({}, said));
  EXPECT_EQ(PC::HOST::OPT.PRINTER, "LPT1.PRN"); // from the build tree: the disk's file
  setenv("QUILLABEE_INSTALLED", "1", 1);
  ASSERT_TRUE(PARSE({}, said));
  EXPECT_EQ(PC::HOST::OPT.PRINTER, HOME + docs); // no documents folder: the home folder
  std::filesystem::create_directories(HOME + "/Documents");
  ASSERT_TRUE(PARSE({}, said));
  EXPECT_EQ(PC::HOST::OPT.PRINTER, HOME + "/Documents" + docs);
  // The desktop's own name for it, from user-dirs.dirs.
  std::filesystem::create_directories(HOME + "/Dokumente");
  std::filesystem::create_directories(HOME + "/.config");
  std::ofstream(HOME + "/.config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
  ASSERT_TRUE(PARSE({}, said));
  EXPECT_EQ(PC::HOST::OPT.PRINTER, HOME + "/Dokumente" + docs);
  // A teacher's printer file, and --printer, still win.
  CONF("room", "printer=/srv/class/printout.txt\n");
  ASSERT_TRUE(PARSE({}, said));
  EXPECT_EQ(PC::HOST::OPT.PRINTER, "/srv/class/printout.txt");
  ASSERT_TRUE(PARSE({"--printer=mine.txt"}, said));
  EXPECT_EQ(PC::HOST::OPT.PRINTER, "mine.txt");
}

// user-dirs.dirs as the convention's own lookup reads it; the folder must be there.
TEST_F(Settings, ThePicturesFolderIsFoundAsXdgUserDirFindsIt) {
  struct CASE {
    const char *NAME;
    const char *LINES; // of user-dirs.dirs; "" for none
    const char *ENV;   // XDG_PICTURES_DIR, or nullptr
    const char *WANT;  // under the home, "" for the disk folder
  } cases[] = {
      {.NAME = "no folder at all", .LINES = "", .ENV = nullptr, .WANT = ""},
      {.NAME = "the file's, under the home",
       .LINES = "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       .ENV = nullptr,
       .WANT = "/Bilder"},
      {.NAME = "an absolute path, blanks and an escape",
       .LINES = "XDG_PICTURES_DIR = \"@/My \\\"Pics\\\"\"\n",
       .ENV = nullptr,
       .WANT = "/My \"Pics\""},
      {.NAME = "the last line for it counts",
       .LINES = "XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       .ENV = nullptr,
       .WANT = "/Bilder"},
      {.NAME = "the file's over the environment's",
       .LINES = "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       .ENV = "@/Old",
       .WANT = "/Bilder"},
      {.NAME = "the environment's when the file has none",
       .LINES = "XDG_MUSIC_DIR=\"$HOME/Music\"\n",
       .ENV = "@/Old",
       .WANT = "/Old"},
      {.NAME = "a relative path is none: ~/Pictures",
       .LINES = "XDG_PICTURES_DIR=\"Bilder\"\n",
       .ENV = nullptr,
       .WANT = "/Pictures"},
      {.NAME = "$HOMEX is not the home",
       .LINES = "XDG_PICTURES_DIR=\"$HOMEX\"\n",
       .ENV = nullptr,
       .WANT = "/Pictures"},
      {.NAME = "the home itself means none",
       .LINES = "XDG_PICTURES_DIR=\"$HOME/\"\n",
       .ENV = nullptr,
       .WANT = "/Pictures"},
      {.NAME = "a folder that is not there is none",
       .LINES = "XDG_PICTURES_DIR=\"$HOME/Gone\"\n",
       .ENV = nullptr,
       .WANT = "/Pictures"},
  };
  for (const CASE &c : cases) {
    SCOPED_TRACE(c.NAME);
    std::filesystem::remove_all(HOME);
    for (const char *d : {"Bilder", "Old", "My \"Pics\"", ".config"})
      std::filesystem::create_directories(HOME + "/" + d);
    if (std::string(c.NAME) != "no folder at all")
      std::filesystem::create_directories(HOME + "/Pictures");
    auto expand = [&](std::string t) {
      for (size_t i; (i = t.find('@')) != std::string::npos;) t.replace(i, 1, HOME);
      return t;
    };
    std::ofstream(HOME + "/.config/user-dirs.dirs") << expand(c.LINES);
    if (c.ENV)
      setenv("XDG_PICTURES_DIR", expand(c.ENV).c_str(), 1);
    else
      unsetenv("XDG_PICTURES_DIR");
    std::string want = *c.WANT ? HOME + c.WANT : "";
    EXPECT_EQ(PC::HOST::PICTURESFOLDER(), want);
  }
}

TEST_F(Settings, AScreenshotIsNamedAfterTheProgramAndTheTimeAndWrittenWhole) {
  setenv("TZ", "UTC", 1);
  tzset();
  std::time_t when = 1798884930; // 2027-01-02 10:15:30
  EXPECT_EQ(PC::HOST::SCREENSHOTFILE("kiv", when), "./Quillabee-KIV-2027-01-02-10-15-30.png");
  std::filesystem::create_directories(HOME + "/Pictures");
  std::string first = HOME + "/Pictures/Quillabee-KIV-2027-01-02-10-15-30";
  EXPECT_EQ(PC::HOST::SCREENSHOTFILE("kiv", when), first + ".png");
  std::ofstream(first + ".png") << "taken";
  EXPECT_EQ(PC::HOST::SCREENSHOTFILE("kiv", when), first + "-2.png");
  // Saved: the frame at 640 x 480 in the pictures folder, nothing else left there.
  PC::SETVIDEOMODE(PC::VMODE_EGA);
  std::filesystem::remove(first + ".png");
  std::string path;
  ASSERT_TRUE(PC::HOST::TAKESCREENSHOT(path));
  EXPECT_EQ(path.rfind(HOME + "/Pictures/Quillabee-PROBE-20", 0), 0u) << path;
  std::string png = HARNESS::READFILE(path);
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\xe0", 8)); // 640 x 480
  int files = 0;
  for (auto &e : std::filesystem::directory_iterator(HOME + "/Pictures")) files += e.exists();
  EXPECT_EQ(files, 1);
  // A folder that cannot be written (not even by root): false.
  setenv("XDG_PICTURES_DIR", "/proc", 1);
  EXPECT_FALSE(PC::HOST::TAKESCREENSHOT(path));
  EXPECT_EQ(path.rfind("/proc/Quillabee-PROBE-", 0), 0u) << path;
  PC::SETVIDEOMODE(PC::VMODE_TEXT);
}

TEST_F(Settings, TheWindowsModeGoesToTheNextProgramOfTheSameLauncherOnly) {
  setenv("XDG_STATE_HOME", (HOME + "/state").c_str(), 1);
  PC::HOST::WINDOWSTATE got;
  // Not under the launcher: nothing kept, nothing taken.
  PC::HOST::SAVEWINDOWSTATE({.FULLSCREEN = true, .W = 960, .H = 720});
  EXPECT_FALSE(std::filesystem::exists(HOME + "/state/quillabee/window"));
  setenv("QUILLABEE_LAUNCHER", "1", 1);
  EXPECT_FALSE(PC::HOST::LOADWINDOWSTATE(got)); // the first program of the run
  PC::HOST::SAVEWINDOWSTATE({.FULLSCREEN = true, .W = 960, .H = 720});
  ASSERT_TRUE(PC::HOST::LOADWINDOWSTATE(got));
  EXPECT_TRUE(got.FULLSCREEN);
  EXPECT_EQ(got.W, 960);
  EXPECT_EQ(got.H, 720);
  EXPECT_EQ(std::filesystem::status(HOME + "/state/quillabee").permissions() &
                std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  PC::HOST::SAVEWINDOWSTATE({.FULLSCREEN = false, .W = 640, .H = 480});
  ASSERT_TRUE(PC::HOST::LOADWINDOWSTATE(got));
  EXPECT_FALSE(got.FULLSCREEN);
  EXPECT_EQ(got.W, 640);
  // Another run of the launcher's, or a damaged file: the options count.
  for (const char *text : {"launcher=1\nfullscreen=yes\nsize=960x720\n", "launcher=", "",
                           "launcher=@\nfullscreen=yes\nsize=0x720\n"}) {
    std::string t = text;
    if (size_t i = t.find('@'); i != std::string::npos) t.replace(i, 1, std::to_string(getppid()));
    std::ofstream(HOME + "/state/quillabee/window") << t;
    EXPECT_FALSE(PC::HOST::LOADWINDOWSTATE(got)) << text;
  }
}

} // namespace
