#include "harness.h"

#include "runtime/bioskeys.h"
#include "runtime/dosfile.h"
#include "runtime/pstring.h"
#include "runtime/video.h"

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
  std::string dir = HARNESS::WORKFOLDER("probe");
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

// The codes are written as numbers here on purpose: they pin the names of runtime/bioskeys.h to
// the PC's own values.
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
      {"key KP8\nnumlock off\nkey KP8\nkey KP5\nkey KPDOT\n",
       {"key 56", "key 0", "key 72", "key 0", "key 83"}},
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
  PROBERUN r = PROBE(R"(
    key n
    key o
    key KP2
    key n
    key q
  )");
  EXPECT_EQ(
      LINES(r.OUT, "toggles"),
      (std::vector<std::string>{"toggles " + std::to_string(PC::TOGGLE_NUMLOCK), "toggles 0"}));
  EXPECT_EQ(LINES(r.OUT, "key ")[3], "key 80"); // keypad 2 as Down once Num Lock is off
}

// The virtual times of the lines of the probe's report that hold WORD.
std::vector<unsigned> TIMES(const std::string &out, const std::string &word) {
  std::vector<unsigned> t;
  std::istringstream all(out);
  for (std::string l; std::getline(all, l);)
    if (l.find(word) != std::string::npos) t.push_back(unsigned(std::stoul(l)));
  return t;
}

TEST(Harness, WaitsAndDelaysRunOnTheVirtualClock) {
  PROBERUN r = PROBE(R"(
    wait 500
    key a
    key w
    wait 250
    key b
    key q
  )");
  std::vector<unsigned> t = TIMES(r.OUT, "key");
  ASSERT_EQ(t.size(), 4u);
  // The wait counts from the program's start once it has settled (5 ms of polling).
  EXPECT_GE(t[0], 505u);
  EXPECT_LT(t[0], 507u);
  // 20 virtual minutes of delay pass at once; b, due 250 ms after w, is taken right after it.
  EXPECT_GE(t[2] - t[1], 1200000u);
  EXPECT_LT(t[2] - t[1], 1200000u + 2u);
}

TEST(Harness, LongWaitsAndRepeatsStayCounts) {
  // A virtual day of polling and a million keys end in no time and no memory to speak of.
  PROBERUN r = PROBE(R"(
    wait 86400000
    key a x1000000
    key q
  )");
  EXPECT_EQ(r.CODE, 7) << r.ERR;
  std::vector<unsigned> t = TIMES(r.OUT, "key");
  ASSERT_EQ(t.size(), 1000001u);
  EXPECT_GE(t[0], 86400000u);
}

TEST(Harness, AKeyWaitsForTheBufferAtMostOneSecond) {
  // The probe reads only the mouse for 2.5 s after m: x goes into the empty buffer, y and q are
  // typed ahead a second apart, and all three are read once the probe reads keys again.
  PROBERUN r = PROBE(R"(
    key m
    key x
    key y
    key q
  )");
  EXPECT_EQ(r.CODE, 7);
  EXPECT_EQ(LINES(r.OUT, "key"),
            (std::vector<std::string>{"key 109", "key 120", "key 121", "key 113"}));
  std::vector<unsigned> t = TIMES(r.OUT, "key");
  ASSERT_EQ(t.size(), 4u);
  EXPECT_GE(t[1] - t[0], 2500u);
  EXPECT_LT(t[3] - t[0], 2502u);
}

TEST(Harness, AnExhaustedScriptEndsWithFinalSnapshotAndCode124) {
  PROBERUN r = PROBE("key g\n");
  EXPECT_EQ(r.CODE, 124);
  auto pgm = HARNESS::READPGM(r.DIR + "/final.pgm");
  ASSERT_EQ(pgm.size(), size_t(PC::SCREENWIDTH * PC::SCREENHEIGHT));
  EXPECT_EQ(pgm[0], 2);
  EXPECT_TRUE(fs::exists(r.DIR + "/final.png"));
}

TEST(Harness, SnapshotsShowWhatTheProgramDrewForTheEventBefore) {
  PROBERUN r = PROBE(R"(
    snap start
    key g
    snap ega
    key h
    snap cga
    key q
  )");
  auto start = HARNESS::READPGM(r.DIR + "/start.pgm");
  auto ega = HARNESS::READPGM(r.DIR + "/ega.pgm");
  auto cga = HARNESS::READPGM(r.DIR + "/cga.pgm");
  ASSERT_EQ(ega.size(), size_t(PC::SCREENWIDTH * PC::SCREENHEIGHT));
  ASSERT_EQ(cga.size(), size_t(PC::SCREENWIDTH * PC::SCREENHEIGHT));
  EXPECT_EQ(start.size(), size_t(PC::SCREENWIDTH * PC::SCREENHEIGHT));
  for (int i = 0; i < PC::SCREENWIDTH * PC::SCREENHEIGHT; i += 997) {
    EXPECT_EQ(ega[size_t(i)], 2);
    EXPECT_EQ(cga[size_t(i)], 2); // AAh: four pixels of colour 2
  }
}

TEST(Harness, BadScriptsAndOptionsEndWith64) {
  struct {
    const char *SCRIPT, *LINE;
  } bad[] = {{"key NOPE\n", "line 1"},
             {"jump 3\n", "line 1"},
             {"\n# fine\nmouse 10001 5\n", "line 3"},
             {"click both\n", "line 1"},
             {"key q\nkey ENTER x1000001\n", "line 2"},
             {"key ENTER x999999999999\n", "line 1"},
             {"wait 86400001\n", "line 1"}};
  for (auto &b : bad) {
    PROBERUN r = PROBE(b.SCRIPT);
    EXPECT_EQ(r.CODE, 64) << b.SCRIPT;
    EXPECT_NE(r.ERR.find(b.LINE), std::string::npos) << b.SCRIPT << r.ERR;
    EXPECT_EQ(r.OUT, "") << b.SCRIPT; // refused before the program starts
  }
  for (const char *option : {"--display=vga", "--colour", "--scale=0", "--mouse=maybe"}) {
    PROBERUN r = PROBE("key q\n", {option});
    EXPECT_EQ(r.CODE, 64) << option;
    EXPECT_EQ(std::count(r.ERR.begin(), r.ERR.end(), '\n'), 1) << r.ERR; // one usage line
    EXPECT_EQ(r.ERR.rfind("usage: ", 0), 0u) << r.ERR;
  }
}

TEST(Harness, WhatTheHarnessCannotUseIsAnError) {
  // A folder as the script, a snapshot folder that is not there, a sound log that cannot be made:
  // refused before the program starts.
  std::string dir = std::string(QB_BINARY_DIR) + "/testruns";
  for (std::string option : {"--script=" + dir, "--script=" + dir + "/no-such.script",
                             "--snap-dir=" + dir + "/no-such-folder",
                             "--sound-log=" + dir + "/no-such-folder/sound.log"}) {
    PROBERUN r = PROBE("key q\n", {option});
    EXPECT_EQ(r.CODE, 64) << option;
    EXPECT_EQ(std::count(r.ERR.begin(), r.ERR.end(), '\n'), 1) << r.ERR;
    EXPECT_EQ(r.OUT, "") << option;
  }
  // A snapshot that cannot be written when it is due ends the run with a line and a failure.
  PROBERUN r = PROBE("key g\nsnap " + std::string(300, 'n') + "\nkey q\n");
  EXPECT_EQ(r.CODE, 74);
  EXPECT_NE(r.ERR.find("cannot write snapshot"), std::string::npos) << r.ERR;
}

TEST(Harness, TypeaheadGoesStraightIntoTheBufferAndScriptedKeysWaitForIt) {
  // z is in the buffer before the program starts; x once the program has answered a; q waits
  // until the program has read x.
  PROBERUN r = PROBE(R"(
    typeahead z
    key a
    typeahead x
    key q
  )");
  EXPECT_EQ(LINES(r.OUT, "key"),
            (std::vector<std::string>{"key 122", "key 97", "key 120", "key 113"}));
  // The probe reads k and clears the buffer, which x was typed into before it started.
  PROBERUN k = PROBE(R"(
    typeahead k
    typeahead x
    key q
  )");
  EXPECT_EQ(LINES(k.OUT, "key"), (std::vector<std::string>{"key 107", "key 113"}));
}

TEST(Harness, LeadingCommandsActBeforeTheProgramStarts) {
  // What the probe sees as it starts: the IO code of creating a file, and Num Lock.
  auto START = [](int io, int lock) {
    return "start io " + std::to_string(io) + " lock " + std::to_string(lock);
  };
  const int NUMLOCK = PC::TOGGLE_NUMLOCK;
  struct {
    std::string SCRIPT, START;
  } cases[] = {{"disk protect\nnumlock off\nkey q\n", START(PC::IO_WRITEPROTECTED, 0)},
               {"printer offline\ndisk eject\nkey q\n", START(PC::IO_NOTREADY, NUMLOCK)},
               // After a snap or a wait they belong to the timeline.
               {"snap first\ndisk protect\nkey q\n", START(0, NUMLOCK)},
               {"wait 10\nnumlock off\nkey q\n", START(0, NUMLOCK)}};
  for (auto &c : cases) {
    PROBERUN r = PROBE(c.SCRIPT);
    EXPECT_EQ(LINES(r.OUT, "start"), (std::vector<std::string>{c.START})) << c.SCRIPT;
    EXPECT_EQ(r.CODE, 7) << c.SCRIPT;
  }
}

TEST(Harness, ASnapshotDuringATimedWaitShowsTheTimedScreen) {
  // The probe shows colour 3 for two seconds after t, then colour 4.
  PROBERUN r = PROBE(R"(
    key t
    snap during
    wait 3000
    snap after
    key q
  )");
  EXPECT_EQ(r.CODE, 7);
  auto during = HARNESS::READPGM(r.DIR + "/during.pgm"),
       after = HARNESS::READPGM(r.DIR + "/after.pgm");
  ASSERT_EQ(during.size(), size_t(PC::SCREENWIDTH * PC::SCREENHEIGHT));
  ASSERT_EQ(after.size(), size_t(PC::SCREENWIDTH * PC::SCREENHEIGHT));
  EXPECT_EQ(during[0], 3);
  EXPECT_EQ(after[0], 4);
  // A wait shorter than the program's keeps its commands in the timed wait too.
  PROBERUN s = PROBE(R"(
    key t
    wait 1000
    snap during
    key q
  )");
  EXPECT_EQ(HARNESS::READPGM(s.DIR + "/during.pgm").at(0), 3);
}

TEST(Harness, APrinterGoingOfflineMidPrintFailsTheLinesAfter) {
  // Offline once the probe has answered l: in the wait between its two lines.
  PROBERUN r = PROBE(R"(
    key l
    printer offline
    key q
  )");
  EXPECT_EQ(LINES(r.OUT, "lines"), (std::vector<std::string>{"lines 1 0"}));
  EXPECT_EQ(HARNESS::READFILE(r.DIR + "/LPT1.PRN"), "ONE\r\n");
  // After a wait longer than the print, both lines are out.
  PROBERUN w = PROBE(R"(
    key l
    wait 200
    printer offline
    key q
  )");
  EXPECT_EQ(LINES(w.OUT, "lines"), (std::vector<std::string>{"lines 1 1"}));
}

TEST(Harness, DiskCommandsChangeWhatTheDiskCheckSees) {
  // A command acts once the program has answered the event before it: each check sees the state
  // the commands above it left.
  PROBERUN r = PROBE(R"(
    key c
    disk protect
    key c
    snap s
    disk eject
    key c
    disk unprotect
    key c
    disk insert
    key c
    key q
  )");
  auto CREATE = [](int io, int found) {
    return "create " + std::to_string(io) + " find " + std::to_string(found);
  };
  EXPECT_EQ(LINES(r.OUT, "create"),
            (std::vector<std::string>{CREATE(0, 1), CREATE(PC::IO_WRITEPROTECTED, 1),
                                      CREATE(PC::IO_NOTREADY, 0), CREATE(PC::IO_NOTREADY, 0),
                                      CREATE(0, 1)}));
}

TEST(Harness, ADiskCommandAfterASnapshotActsAfterTheEventBeforeIt) {
  // Snapshot a shows the answer to the first c on a writable disk; the second c is answered on a
  // protected one, and the final screen on an empty drive.
  PROBERUN r = PROBE(R"(
    key c
    snap a
    disk protect
    key c
    snap b
    disk eject
    key c
  )");
  EXPECT_EQ(r.CODE, 124);
  EXPECT_EQ(HARNESS::READPGM(r.DIR + "/a.pgm").at(0), 1);
  EXPECT_EQ(HARNESS::READPGM(r.DIR + "/b.pgm").at(0), 5);
  EXPECT_EQ(HARNESS::READPGM(r.DIR + "/final.pgm").at(0), 6);
}

TEST(Harness, PrinterWritesAppendAndFailWhileOffline) {
  PROBERUN r = PROBE(R"(
    key p
    printer offline
    key p
    printer online
    key p
    key q
  )");
  EXPECT_EQ(LINES(r.OUT, "print"), (std::vector<std::string>{"print 1", "print 0", "print 1"}));
  EXPECT_EQ(HARNESS::READFILE(r.DIR + "/LPT1.PRN"), "HELLO\r\nHELLO\r\n");
}

TEST(Harness, SoundLogHasOneLinePerChange) {
  PROBERUN r = PROBE(R"(
    wait 1000
    key s
    key q
  )");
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
  PROBERUN r = PROBE(R"(
        mouse 319 199
        click left
        press right
        release right
        key q
      )",
                     {"--mouse=yes"});
  EXPECT_EQ(LINES(r.OUT, "mouse"),
            (std::vector<std::string>{"mouse 638 199 0", "mouse 638 199 1", "mouse 638 199 0",
                                      "mouse 638 199 2", "mouse 638 199 0"}));
  PROBERUN none = PROBE(R"(
    mouse 10 10
    click left
    key q
  )");
  EXPECT_TRUE(LINES(none.OUT, "mouse").empty()); // no driver: nothing changes
  EXPECT_EQ(none.CODE, 7);
}

TEST(Harness, RunTimeErrorExitsWithItsNumber) {
  PROBERUN r = PROBE("key e\n");
  EXPECT_EQ(r.CODE, 2);
  EXPECT_NE(r.ERR.find("Runtime error 002"), std::string::npos);
  // Under the launcher the exit code is one the launcher reads as a failure; the line keeps the
  // number.
  setenv("QUILLABEE_LAUNCHER", "1", 1);
  PROBERUN l = PROBE("key e\n");
  unsetenv("QUILLABEE_LAUNCHER");
  EXPECT_EQ(l.CODE, 1);
  EXPECT_NE(l.ERR.find("Runtime error 002"), std::string::npos);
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
