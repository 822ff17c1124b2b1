/*
 * Runs one scripted session of the program and reads its results back: PLAY returns the finished
 * run, whose snapshots then go through TEXTAT, CENTRED or FOUNDCOUNT.
 */
#include "kivplay.h"

#include "testscreen.h"

#include <filesystem>

namespace KIVPLAY {

const std::string TOMAIN = "key ENTER\nkey ENTER\n";
const std::string TOSEARCH = "key ENTER\n";
const std::string QUIT = "key ESC\nkey Y\n";

std::vector<uint8_t> PLAYED::SNAP(const std::string &name) const {
  return RUN.SNAP(name);
}

std::string PLAYED::PRINTED() const {
  return HARNESS::READFILE(RUN.DIR + "/LPT1.PRN");
}

PLAYED PLAY(const std::string &script, const std::vector<std::string> &extra) {
  PLAYED p{HARNESS::RUNPROGRAM("kiv", script, extra), nullptr};
  std::string dir = p.RUN.DIR;
  // The pointer holds null, yet its deleter still runs when the last copy goes; it keeps its own
  // copy of the path because it outlives this function.
  p.CLEANUP = std::shared_ptr<void>(nullptr, [dir](void *) {
    if (!::testing::Test::HasFailure()) {
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
    }
  });
  return p;
}

::testing::AssertionResult CENTRED(const std::vector<uint8_t> &snap, int y, const std::string &text,
                                   int fg, bool cga) {
  if (snap.empty()) return ::testing::AssertionFailure() << "no snapshot";
  return TESTSCREEN::CENTRED(snap, y, text, fg, TESTSCREEN::ANYBG,
                             cga ? TESTSCREEN::CGA : TESTSCREEN::EGA);
}

std::string TEXTAT(const std::vector<uint8_t> &snap, int x, int y, int cells, int fg) {
  if (snap.empty()) return "";
  return TESTSCREEN::TEXTAT(snap, x, y, cells, fg);
}

int FOUNDCOUNT(const std::vector<uint8_t> &snap) {
  std::string t = TEXTAT(snap, 48, 4, 28, 0);
  // The label fills 25 of the 28 cells read, leaving three for the number, so "9" and two blanks
  // give 9; an empty snapshot reads as "" and gives -1.
  const std::string head = "Number of Entries Found: ";
  if (t.compare(0, head.size(), head) != 0) return -1;
  return std::stoi(t.substr(head.size()));
}

} // namespace KIVPLAY
