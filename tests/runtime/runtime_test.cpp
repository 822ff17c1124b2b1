#include "harness.h"

#include "runtime/dosfile.h"
#include "runtime/pstring.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct PROBERUN {
  int CODE;
  std::string OUT, ERR, DIR;
};

// Runs the probe with SCRIPT; its stdout is captured through a shell-less redirect by the harness.
PROBERUN PROBE(const std::string &script, std::vector<std::string> extra = {}) {
  static int n = 0;
  std::string dir = std::string(QB_BINARY_DIR) + "/testruns/probe-" + std::to_string(getpid()) +
                    "-" + std::to_string(n++);
  fs::remove_all(dir);
  fs::create_directories(dir);
  extra.push_back("--printer=" + dir + "/LPT1.PRN");
  HARNESS::RUN r = HARNESS::RUNEXE(PROBE_EXE, dir, script, extra);
  return {r.EXITCODE, HARNESS::READFILE(dir + "/stdout.txt"), r.STDERR, dir};
}

std::vector<std::string> LINES(const std::string &s, const std::string &word) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string l; std::getline(in, l);)
    if (l.find(word) != std::string::npos) out.push_back(l.substr(l.find(word)));
  return out;
}

} // namespace

TEST(Harness, KeysArriveAsTheBiosDeliversThem) {
  struct CASE {
    const char *SCRIPT;
    std::vector<std::string> KEYS;
  } cases[] = {
      {"key ENTER\nkey ESC\nkey BACKSPACE\nkey SPACE\n", {"key 13", "key 27", "key 8", "key 32"}},
      {"key UP\nkey PGDN\nkey F1\nkey F10\nkey DEL\n",
       {"key 0", "key 72", "key 0", "key 81", "key 0", "key 59", "key 0", "key 68", "key 0",
        "key 83"}},
      {"type A#b 1\n", {"key 65", "key 35", "key 98", "key 32", "key 49"}},
      {"key y x3\nkey #\n", {"key 121", "key 121", "key 121", "key 35"}},
      // The keypad follows Num Lock, which is on when the PC starts.
      {"key KP8\nnumlock off\nkey KP8\nkey KP5\nkey KPDOT\n", {"key 56", "key 0", "key 72", "key 0", "key 83"}},
  };
  for (auto &c : cases) {
    PROBERUN r = PROBE(std::string(c.SCRIPT) + "key q\n");
    EXPECT_EQ(r.CODE, 7) << c.SCRIPT << r.ERR;
    auto keys = LINES(r.OUT, "key ");
    ASSERT_FALSE(keys.empty());
    keys.pop_back(); // the q
    EXPECT_EQ(keys, c.KEYS) << c.SCRIPT;
  }
}

TEST(Harness, NumLockIsOnAtStartAndTheProgramCanClearIt) {
  PROBERUN r = PROBE("key n\nkey o\nkey KP2\nkey n\nkey q\n");
  EXPECT_EQ(LINES(r.OUT, "toggles"), (std::vector<std::string>{"toggles 32", "toggles 0"}));
  EXPECT_EQ(LINES(r.OUT, "key ")[3], "key 80"); // keypad 2 as Down once Num Lock is off
}

TEST(Harness, WaitsAndDelaysRunOnTheVirtualClock) {
  PROBERUN r = PROBE("wait 500\nkey a\nkey w\nwait 250\nkey b\nkey q\n");
  auto keys = LINES(r.OUT, "key");
  std::istringstream all(r.OUT);
  std::vector<unsigned> t;
  for (std::string l; std::getline(all, l);) t.push_back(unsigned(std::stoul(l)));
  ASSERT_EQ(t.size(), 4u);
  EXPECT_GE(t[0], 500u);
  EXPECT_LT(t[0], 502u);
  // 20 virtual minutes of delay pass at once; b, due 250 ms after w, is taken right after it.
  EXPECT_GE(t[2] - t[1], 1200000u);
  EXPECT_LT(t[2] - t[1], 1200000u + 2u);
}

TEST(Harness, AnExhaustedScriptEndsWithFinalSnapshotAndCode124) {
  PROBERUN r = PROBE("key g\n");
  EXPECT_EQ(r.CODE, 124);
  auto pgm = HARNESS::READPGM(r.DIR + "/final.pgm");
  ASSERT_EQ(pgm.size(), 64000u);
  EXPECT_EQ(pgm[0], 2);
  EXPECT_TRUE(fs::exists(r.DIR + "/final.png"));
}

TEST(Harness, SnapshotsShowWhatTheProgramDrewForTheEventBefore) {
  PROBERUN r = PROBE("snap start\nkey g\nsnap ega\nkey h\nsnap cga\nkey q\n");
  auto start = HARNESS::READPGM(r.DIR + "/start.pgm");
  auto ega = HARNESS::READPGM(r.DIR + "/ega.pgm");
  auto cga = HARNESS::READPGM(r.DIR + "/cga.pgm");
  ASSERT_EQ(ega.size(), 64000u);
  ASSERT_EQ(cga.size(), 64000u);
  EXPECT_EQ(start.size(), 64000u);
  for (int i = 0; i < 64000; i += 997) {
    EXPECT_EQ(ega[size_t(i)], 2);
    EXPECT_EQ(cga[size_t(i)], 2); // AAh: four pixels of colour 2
  }
}

TEST(Harness, BadScriptsAndOptionsEndWith64) {
  for (const char *s : {"key NOPE\n", "jump 3\n", "\n# fine\nmouse 320 5\n", "click both\n"}) {
    PROBERUN r = PROBE(s);
    EXPECT_EQ(r.CODE, 64) << s;
    EXPECT_NE(r.ERR.find("line "), std::string::npos) << s << r.ERR;
  }
  for (const char *option : {"--display=vga", "--colour", "--scale=0", "--mouse=maybe"}) {
    PROBERUN r = PROBE("key q\n", {option});
    EXPECT_EQ(r.CODE, 64) << option;
    EXPECT_EQ(std::count(r.ERR.begin(), r.ERR.end(), '\n'), 1) << r.ERR; // one usage line
    EXPECT_EQ(r.ERR.rfind("usage: ", 0), 0u) << r.ERR;
  }
}

TEST(Harness, TypeaheadGoesStraightIntoTheBufferAndScriptedKeysWaitForIt) {
  // z is in the buffer before the program starts; k empties the buffer, so b comes after it.
  PROBERUN r = PROBE("typeahead z\nkey a\ntypeahead x\nkey q\n");
  EXPECT_EQ(LINES(r.OUT, "key"),
            (std::vector<std::string>{"key 122", "key 97", "key 120", "key 113"}));
  PROBERUN k = PROBE("key k\ntypeahead x\ntypeahead y\nkey q\n");
  // The probe reads k, clears the buffer (x and y were put in right after k was taken) ...
  EXPECT_EQ(LINES(k.OUT, "key"), (std::vector<std::string>{"key 107", "key 113"}));
}

TEST(Harness, DiskCommandsChangeWhatTheDiskCheckSees) {
  // A command takes effect right after the input event before it was taken.
  // A command takes effect right after the input event before it was taken, so a key in between
  // makes each check see one state.
  PROBERUN r = PROBE("key c\nkey a\ndisk protect\nkey c\nkey a\ndisk eject\nkey c\nkey a\n"
                     "disk unprotect\nkey c\nkey a\ndisk insert\nkey c\nkey q\n");
  EXPECT_EQ(LINES(r.OUT, "create"),
            (std::vector<std::string>{"create 0 find 1", "create 150 find 1", "create 152 find 0",
                                      "create 152 find 0", "create 0 find 1"}));
}

TEST(Harness, PrinterWritesAppendAndFailWhileOffline) {
  PROBERUN r = PROBE("key p\nkey a\nprinter offline\nkey p\nkey a\nprinter online\nkey p\nkey q\n");
  EXPECT_EQ(LINES(r.OUT, "print"),
            (std::vector<std::string>{"print 1", "print 0", "print 1"}));
  EXPECT_EQ(HARNESS::READFILE(r.DIR + "/LPT1.PRN"), "HELLO\r\nHELLO\r\n");
}

TEST(Harness, SoundLogHasOneLinePerChange) {
  PROBERUN r = PROBE("wait 1000\nkey s\nkey q\n");
  std::string log = HARNESS::READFILE(r.DIR + "/sound.log");
  std::istringstream in(log);
  std::vector<double> t;
  std::vector<int> f;
  for (double a; in >> a;) {
    int b;
    in >> b;
    t.push_back(a);
    f.push_back(b);
  }
  ASSERT_EQ(f, (std::vector<int>{440, 0, 880, 0}));
  EXPECT_NEAR(t[1] - t[0], 100, 0.01);
  EXPECT_NEAR(t[2] - t[1], 50, 0.01);
  EXPECT_NEAR(t[3] - t[2], 10, 0.01);
  EXPECT_GE(t[0], 1000);
}

TEST(Harness, MouseEventsInTheDriversSpace) {
  PROBERUN r = PROBE("mouse 319 199\nclick left\npress right\nrelease right\nkey q\n",
                     {"--mouse=yes"});
  EXPECT_EQ(LINES(r.OUT, "mouse"),
            (std::vector<std::string>{"mouse 638 199 0", "mouse 638 199 1", "mouse 638 199 0",
                                      "mouse 638 199 2", "mouse 638 199 0"}));
  PROBERUN none = PROBE("mouse 10 10\nclick left\nkey q\n");
  EXPECT_TRUE(LINES(none.OUT, "mouse").empty()); // no driver: nothing changes
  EXPECT_EQ(none.CODE, 7);
}

TEST(Harness, RunTimeErrorExitsWithItsNumber) {
  PROBERUN r = PROBE("key e\n");
  EXPECT_EQ(r.CODE, 2);
  EXPECT_NE(r.ERR.find("Runtime error 002"), std::string::npos);
}

TEST(Strings, AssignmentKeepsTheFirstCharacters) {
  PC::STR8 s = "ABCDEFGHIJK";
  EXPECT_EQ(s.view(), "ABCDEFGH");
  PC::STR12 t = s;
  t += "XYZWV";
  EXPECT_EQ(t.view(), "ABCDEFGHXYZW");
  EXPECT_EQ(s[1], 'A');
  EXPECT_EQ(PC::POS("CD", s), 3);
  EXPECT_EQ(PC::POS("Q", s), 0);
  EXPECT_EQ(PC::COPY(s, 7, 5).view(), "GH");
  EXPECT_EQ(PC::COPY(s, 9, 1).view(), "");
  PC::DELETE(s, 2, 3);
  EXPECT_EQ(s.view(), "AEFGH");
  PC::INSERT("12", s, 2);
  EXPECT_EQ(s.view(), "A12EFGH");
  EXPECT_EQ(PC::STR(-42).view(), "-42");
  int v, code;
  PC::VAL("123", v, code);
  EXPECT_EQ(v, 123);
  EXPECT_EQ(code, 0);
  PC::VAL("12a", v, code);
  EXPECT_EQ(code, 3);
}

TEST(DosFiles, NamesIgnoreCaseAndRecordsDeliverThePartialLast) {
  std::string dir = std::string(QB_BINARY_DIR) + "/testruns/dosfiles-" + std::to_string(getpid());
  fs::create_directories(dir);
  ASSERT_EQ(chdir(dir.c_str()), 0);
  {
    std::ofstream f("QBProgs.Txt", std::ios::binary);
    f << "*1\r\nline one\r\nlast";
    std::ofstream g("Rec.Bin", std::ios::binary);
    g << std::string(300, 'x');
  }
  PC::DOSFILE f;
  ASSERT_EQ(PC::OPENTEXT(f, "QBPROGS.TXT"), 0);
  std::string line;
  std::vector<std::string> lines;
  while (!PC::EOFTEXT(f)) {
    PC::READLINE(f, line);
    lines.push_back(line);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"*1", "line one", "last"}));
  EXPECT_EQ(PC::CLOSEFILE(f), 0);
  char buf[512];
  int recs, bytes;
  ASSERT_EQ(PC::OPENRECORDS(f, "rec.bin"), 0);
  EXPECT_EQ(PC::BLOCKREAD(f, buf, 4, recs, &bytes), 0);
  EXPECT_EQ(recs, 2);
  EXPECT_EQ(bytes, 300);
  PC::CLOSEFILE(f);
  EXPECT_EQ(PC::OPENRECORDS(f, "missing.pak"), 2);
  EXPECT_TRUE(PC::FINDFILE("QBprogs.txt"));
  EXPECT_FALSE(PC::FINDFILE("nothing.txt"));
  EXPECT_EQ(PC::CREATEFILE("WriteOff.Tst"), 0);
  EXPECT_EQ(fs::file_size(dir + "/WriteOff.Tst"), 0u);
  EXPECT_GT(PC::DISKSIZE(), 0);
}

TEST(DosFiles, AFolderThatRefusesWritesIsAWriteProtectedDisk) {
  std::string dir = std::string(QB_BINARY_DIR) + "/testruns/readonly-" + std::to_string(getpid());
  fs::create_directories(dir);
  ASSERT_EQ(chdir(dir.c_str()), 0);
  { std::ofstream("QBTitle.Pak") << "x"; }
  // Root ignores permission bits; an immutable folder refuses it too.
  bool locked = std::system(("chattr +i " + dir + " 2>/dev/null").c_str()) == 0;
  if (!locked) fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  int io = PC::CREATEFILE("WriteOff.Tst");
  bool found = PC::FINDFILE("qbtitle.pak");
  if (locked) (void)std::system(("chattr -i " + dir).c_str());
  fs::permissions(dir, fs::perms::owner_all);
  if (!locked && geteuid() == 0) GTEST_SKIP() << "no way to make a folder refuse root's writes";
  EXPECT_EQ(io, PC::IO_WRITEPROTECTED);
  EXPECT_TRUE(found);
}
