// Printing on the disk's own entries, compared byte for byte with the printed layout: one entry,
// the list of found entries, the entries found and the whole database, with and without line
// feeds; a printer that goes off line in the middle and comes back, ESC at the printer message,
// and a printer file that cannot be written.
#include "kivplay.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

namespace {

using namespace KIVPLAY;

// The lines of a text file of the disk.
std::vector<std::string> DISKLINES(const std::string &name) {
  std::vector<std::string> lines;
  std::istringstream in(HARNESS::READFILE(std::string(QB_DISK_DIR) + "/" + name));
  std::string l;
  while (std::getline(in, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

std::string EOL(bool feeds) {
  return feeds ? "\r\n\n" : "\r\n";
}

// Entry N as it prints: eight empty lines, then every line after the header without its bars,
// centred lines in 40 columns, all 20 columns in and double spaced, then the form feed.
std::string ENTRYPRINT(int n, bool feeds) {
  static const char *files[6] = {"KIVPast1.TXT", "KIVPast2.TXT", "KIVPres1.TXT",
                                 "KIVPres2.TXT", "KIVFun1.TXT",  "KIVFun2.TXT"};
  std::vector<std::string> lines = DISKLINES(files[(n - 1) / 25]);
  std::string header = "*" + std::to_string((n - 1) % 50 + 1);
  size_t i = 0;
  while (i < lines.size() && lines[i] != header) i++;
  std::string out;
  for (int k = 0; k < 8; k++) out += EOL(feeds);
  for (i++; i < lines.size() && (lines[i].empty() || lines[i][0] != '*'); i++) {
    std::string l;
    for (char c : lines[i])
      if (c != '|') l += c;
    std::string pad;
    if (!l.empty() && l[0] == '>') {
      l.erase(0, 1);
      int p = 20 - int(l.size()) / 2;
      if (p > 0) pad.assign(size_t(p), ' ');
    }
    out += std::string(20, ' ') + pad + l + EOL(feeds) + EOL(feeds);
  }
  return out + "\f";
}

std::string ENTRIESPRINT(const std::vector<int> &entries, bool feeds) {
  std::string out;
  for (int n : entries) out += ENTRYPRINT(n, feeds);
  return out;
}

// The numbered titles of the entries, then the form feed.
std::string LISTPRINT(const std::vector<int> &entries, bool feeds) {
  std::vector<std::string> titles = DISKLINES("KIVList.TXT");
  std::string out;
  for (size_t i = 0; i < entries.size(); i++) {
    std::string number = std::to_string(i + 1);
    out += std::string(3 - number.size(), ' ') + number + " " + titles[size_t(entries[i] - 1)] +
           EOL(feeds);
  }
  return out + "\f";
}

std::vector<int> ALL() {
  std::vector<int> all;
  for (int n = 1; n <= 150; n++) all.push_back(n);
  return all;
}

const std::vector<int> PACIFIC = {5, 37, 47, 55, 87, 97, 105, 137, 147};

std::string ITEM(int i) {
  return (i > 1 ? "key DOWN x" + std::to_string(i - 1) + "\n" : "") + "key ENTER\n";
}
// From the search menu: Location, Pacific.
const std::string TOPACIFIC = ITEM(1) + ITEM(1) + ITEM(1) + "key ESC\n";
// From the search menu: print item I, the line-feed answer, ENTER at the printer message.
std::string PRINTITEM(int i, const std::string &feeds) {
  return ITEM(5) + ITEM(i) + "key " + feeds + "\nkey ENTER\n";
}
// Printing reads the keyboard between entries, so a key that follows the start of a print comes
// after a wait long enough for the whole database; a letter is then ignored by the search menu.
const std::string AFTER = R"(
  wait 200
  key x
  snap after
)";
// The printer message seen, and ESC to it.
const std::string MESSAGEESC = R"(
  snap message
  key ESC
  snap after
)";
const std::string OUT = R"(
  wait 200
  key ESC
)" + QUIT;

TEST(KivPrint, EntriesFoundPrintOnASheetEachInTheLayout) {
  std::string script = TOMAIN + TOSEARCH + TOPACIFIC + ITEM(5) + "snap menu\n" + ITEM(3) + R"(
    snap feeds
    key n
    snap message
    key ENTER
  )";
  PLAYED p = PLAY(script + AFTER + OUT);
  EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
  EXPECT_EQ(p.PRINTED(), ENTRIESPRINT(PACIFIC, false));
  auto menu = p.SNAP("menu");
  EXPECT_TRUE(CENTRED(menu, 68, "Print", 0));
  EXPECT_TRUE(CENTRED(menu, 86, "Print One Entry", 15));
  EXPECT_TRUE(CENTRED(menu, 116, "Print Entire Database", 0));
  EXPECT_TRUE(CENTRED(p.SNAP("feeds"), 184, "Do you want line feeds? Y/N", 0));
  EXPECT_TRUE(CENTRED(p.SNAP("message"), 72, "Please Make sure your printer is", 0));
  EXPECT_TRUE(CENTRED(p.SNAP("message"), 122, "Press ESC to exit.", 1));
  EXPECT_EQ(FOUNDCOUNT(p.SNAP("after")), 9);
}

TEST(KivPrint, TheEntireDatabaseIgnoresTheFoundListAndLineFeedsFollowEveryLineEnd) {
  PLAYED p = PLAY(TOMAIN + TOSEARCH + TOPACIFIC + PRINTITEM(4, "y") + AFTER + OUT);
  EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
  EXPECT_EQ(p.PRINTED(), ENTRIESPRINT(ALL(), true));
  EXPECT_EQ(FOUNDCOUNT(p.SNAP("after")), 9);
}

TEST(KivPrint, TheListOfFoundEntriesIsNumberedInThreeColumns) {
  PLAYED p = PLAY(TOMAIN + TOSEARCH + TOPACIFIC + PRINTITEM(2, "n") + PRINTITEM(2, "y") + OUT);
  EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
  EXPECT_EQ(p.PRINTED(), LISTPRINT(PACIFIC, false) + LISTPRINT(PACIFIC, true));
}

TEST(KivPrint, OneEntryIsPickedFromTheListAndTheFoundListComesBack) {
  // The third Pacific title: Washington's past; then ESC in the list prints nothing.
  std::string script = TOMAIN + TOSEARCH + TOPACIFIC + PRINTITEM(1, "n") + "snap list\n" + ITEM(3);
  script += AFTER + PRINTITEM(1, "n") + R"(
    key ESC
    snap esc
  )";
  PLAYED p = PLAY(script + OUT);
  EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
  EXPECT_TRUE(CENTRED(p.SNAP("list"), 43, "List of Entries", 0)); // top row 75 - 5 x 8
  EXPECT_EQ(p.PRINTED(), ENTRYPRINT(47, false));
  EXPECT_EQ(FOUNDCOUNT(p.SNAP("after")), 9);
  EXPECT_EQ(FOUNDCOUNT(p.SNAP("esc")), 9);
}

TEST(KivPrint, EscapeBeforePrintingPrintsNothing) {
  std::string script = TOMAIN + TOSEARCH + ITEM(5) + ITEM(4) + R"(
    key ESC
    snap feeds
  )";
  script += ITEM(5) + ITEM(4) + R"(
    key n
    key ESC
    snap message
  )";
  PLAYED p = PLAY(script + OUT);
  EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
  EXPECT_EQ(p.PRINTED(), "");
  EXPECT_TRUE(CENTRED(p.SNAP("feeds"), 58, " Search the Database ", 0));
  EXPECT_TRUE(CENTRED(p.SNAP("message"), 58, " Search the Database ", 0));
}

TEST(KivPrint, APrinterThatGoesOffLineAndComesBackLosesAndDoublesNothing) {
  // The whole database: a letter taken between two entries puts the printer off line in the
  // middle; the next letter is ignored by the printer message, which ENTER answers once the
  // printer is back.
  PLAYED p = PLAY(TOMAIN + TOSEARCH + PRINTITEM(4, "n") + R"(
    key x
    printer offline
    key x
    snap message
    printer online
    key ENTER
  )" + AFTER + OUT);
  EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
  auto message = p.SNAP("message");
  EXPECT_TRUE(CENTRED(message, 72, "Please Make sure your printer is", 0));
  EXPECT_NE(TEXTAT(message, 0, 4, 40, 0).find("Printing "), std::string::npos);
  EXPECT_NE(TEXTAT(message, 0, 4, 40, 0).find(" of 150"), std::string::npos);
  EXPECT_EQ(p.PRINTED(), ENTRIESPRINT(ALL(), false));
  EXPECT_TRUE(CENTRED(p.SNAP("after"), 58, " Search the Database ", 0));

  // The list of all entries, the printer off line from the start.
  p = PLAY(TOMAIN + TOSEARCH + ITEM(5) + ITEM(2) + R"(
    key n
    printer offline
    key ENTER
    snap message
    key x
    printer online
    key ENTER
  )" + AFTER +
           OUT);
  EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
  EXPECT_TRUE(CENTRED(p.SNAP("message"), 72, "Please Make sure your printer is", 0));
  EXPECT_EQ(p.PRINTED(), LISTPRINT(ALL(), false));
}

TEST(KivPrint, EscapeAtThePrinterMessageAbandonsThePrintingAtALineEnd) {
  PLAYED p = PLAY(TOMAIN + TOSEARCH + PRINTITEM(4, "n") + R"(
    key x
    printer offline
    key x
    key ESC
  )" + AFTER + "printer online\n" +
                  OUT);
  EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
  std::string all = ENTRIESPRINT(ALL(), false), got = p.PRINTED();
  ASSERT_GT(got.size(), 0u);
  EXPECT_LT(got.size(), all.size());
  EXPECT_EQ(all.compare(0, got.size(), got), 0);
  EXPECT_TRUE(got.back() == '\n' || got.back() == '\f');
  EXPECT_TRUE(CENTRED(p.SNAP("after"), 58, " Search the Database ", 0));
}

TEST(KivPrint, APrinterFileThatCannotBeWrittenBringsTheMessage) {
  PLAYED p = PLAY(TOMAIN + TOSEARCH + PRINTITEM(3, "n") + MESSAGEESC + OUT,
                  {"--printer=/nonexistent/folder/LPT1.PRN"});
  EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
  EXPECT_TRUE(CENTRED(p.SNAP("message"), 72, "Please Make sure your printer is", 0));
  EXPECT_TRUE(CENTRED(p.SNAP("after"), 58, " Search the Database ", 0));
}

TEST(KivPrint, AFullDiskKeepsNoPartOfTheSheetItRefused) {
  // A file size limit stands for the full disk: the printer's file already holds a printout and
  // has room for a few lines more, not for a sheet. The snapshots are smaller than the limit.
  constexpr rlim_t LIMIT = 100000;
  std::string dir = HARNESS::FRESHDISK("fulldisk");
  const std::string before(LIMIT - 200, 'x');
  HARNESS::WRITEFILE(dir + "/LPT1.PRN", std::vector<uint8_t>(before.begin(), before.end()));
  rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = LIMIT;
  setrlimit(RLIMIT_FSIZE, &small);
  HARNESS::RUN r = HARNESS::RUNIN(
      dir, "kiv", TOMAIN + TOSEARCH + TOPACIFIC + PRINTITEM(1, "n") + ITEM(3) + MESSAGEESC + OUT);
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(r.EXITCODE, 0) << r.STDERR;
  EXPECT_TRUE(CENTRED(r.SNAP("message"), 72, "Please Make sure your printer is", 0));
  EXPECT_TRUE(r.PRINTED() == before) << "the file is " << r.PRINTED().size() << " bytes long";
}

TEST(KivPrint, EscapeWhilePrintingStopsAfterTheEntryAndItsFormFeed) {
  PLAYED p = PLAY(TOMAIN + TOSEARCH + PRINTITEM(4, "n") + R"(
    snap printing
    key ESC
    snap after
  )" + OUT);
  EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
  std::string got = p.PRINTED(), all = ENTRIESPRINT(ALL(), false);
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back(), '\f');
  EXPECT_LT(got.size(), all.size());
  EXPECT_EQ(all.compare(0, got.size(), got), 0);
}

// A stand-in for the desktop's print command, run in a folder of its own: each job it is given, as
// a file of its own.
std::string STANDIN(const std::string &body) {
  std::string dir = HARNESS::WORKFOLDER("printcommand");
  std::ofstream(dir + "/print.sh") << "cd \"$(dirname \"$0\")\"\n" << body;
  return dir;
}
std::string JOB(const std::string &dir, int n) {
  return HARNESS::READFILE(dir + "/job" + std::to_string(n) + ".txt");
}
const std::string EACHJOB = "n=$(ls | grep -c '^job')\ncat > job$n.txt\n";

TEST(KivPrintCommand, EachSheetIsAJobOfTheCommand) {
  std::string dir = STANDIN(EACHJOB);
  PLAYED p =
      PLAY(TOMAIN + TOSEARCH + TOPACIFIC + PRINTITEM(3, "n") + AFTER + PRINTITEM(2, "n") + OUT,
           {"--print-command=sh " + dir + "/print.sh"});
  EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
  for (size_t i = 0; i < PACIFIC.size(); i++)
    EXPECT_EQ(JOB(dir, int(i)), ENTRYPRINT(PACIFIC[i], false)) << "sheet " << i;
  EXPECT_EQ(JOB(dir, int(PACIFIC.size())), LISTPRINT(PACIFIC, false));
  EXPECT_EQ(p.PRINTED(), ""); // nothing went to the printer file
}

// A command that does not take the job brings the printer message while the pupil is at the
// print: at the end of the first sheet, before anything else is drawn. One that never ends is
// stopped: the program goes on and the command is gone.
TEST(KivPrintCommand, ACommandThatFailsOrHangsBringsThePrinterMessageAtOnce) {
  struct CASE {
    const char *NAME;
    std::string BODY; // the stand-in's script; empty: COMMAND as it is
    std::string COMMAND;
  } cases[] = {
      {.NAME = "cannot start", .BODY = "", .COMMAND = "/nonexistent/lp -d classroom"},
      {.NAME = "false", .BODY = "", .COMMAND = "false"},
      {.NAME = "takes the job and fails", .BODY = "cat >>taken.txt\nexit 1\n", .COMMAND = ""},
      {.NAME = "never ends", .BODY = "echo $$ >pid\nexec sleep 60\n", .COMMAND = ""},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.NAME);
    std::string dir = STANDIN(c.BODY);
    std::string command = c.BODY.empty() ? c.COMMAND : "sh " + dir + "/print.sh";
    PLAYED p = PLAY(TOMAIN + TOSEARCH + TOPACIFIC + PRINTITEM(1, "n") + ITEM(3) + MESSAGEESC + OUT,
                    {"--print-command=" + command});
    EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
    EXPECT_TRUE(CENTRED(p.SNAP("message"), 72, "Please Make sure your printer is", 0));
    EXPECT_TRUE(CENTRED(p.SNAP("after"), 58, " Search the Database ", 0));
    EXPECT_NE(p.RUN.STDERR.find("did not reach the printer"), std::string::npos) << p.RUN.STDERR;
    std::string pid = HARNESS::READFILE(dir + "/pid");
    if (!pid.empty()) {
      EXPECT_NE(kill(std::stoi(pid), 0), 0) << "the hung command still runs";
    }
  }
}

TEST(KivPrintCommand, EnterAfterAFailedJobSendsTheSheetAgainWhole) {
  // The command fails the first job it is given; ENTER at the message gives it the sheet again.
  std::string dir =
      STANDIN("if [ ! -e failed ]; then touch failed; cat >/dev/null; exit 1; fi\n" + EACHJOB);
  PLAYED p = PLAY(TOMAIN + TOSEARCH + TOPACIFIC + PRINTITEM(1, "n") + ITEM(3) + R"(
    snap message
    key ENTER
  )" + AFTER + OUT,
                  {"--print-command=sh " + dir + "/print.sh"});
  EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
  EXPECT_TRUE(CENTRED(p.SNAP("message"), 72, "Please Make sure your printer is", 0));
  EXPECT_EQ(JOB(dir, 0), ENTRYPRINT(47, false));
  EXPECT_EQ(JOB(dir, 1), "");
  EXPECT_EQ(p.RUN.STDERR, "");
}

TEST(KivPrintCommand, ASheetLeftAtThePrinterMessageGoesOutWithTheNextPrint) {
  // ESC at the message leaves the refused sheet with the printer, as lines sent to a printer that
  // went off line stayed in it: the next print takes it along, on the same sheet, since its form
  // feed was never taken.
  std::string dir =
      STANDIN("if [ ! -e failed ]; then touch failed; cat >/dev/null; exit 1; fi\n" + EACHJOB);
  PLAYED p = PLAY(TOMAIN + TOSEARCH + TOPACIFIC + PRINTITEM(1, "n") + ITEM(3) + MESSAGEESC +
                      PRINTITEM(1, "n") + ITEM(2) + AFTER + OUT,
                  {"--print-command=sh " + dir + "/print.sh"});
  EXPECT_EQ(p.RUN.EXITCODE, 0) << p.RUN.STDERR;
  EXPECT_TRUE(CENTRED(p.SNAP("message"), 72, "Please Make sure your printer is", 0));
  std::string first = ENTRYPRINT(47, false);
  EXPECT_EQ(JOB(dir, 0), first.substr(0, first.size() - 1) + ENTRYPRINT(37, false));
  EXPECT_EQ(JOB(dir, 1), "");
}

} // namespace
