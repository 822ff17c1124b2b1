// The puzzles game over any story file: the file is read as the database reads it, then two visits
// are played with a fixed run of keys (a name, friends' letters, answers, ESC to the database
// question and back). Whatever the file holds, the game draws, asks and returns or waits for keys;
// it never reads or writes outside its tables and never stops the process.
#include "fuzzing.h"

#include "feed.h"
#include "harness.h"
#include "runtime/host.h"
#include "states/game.h"
#include "states/kivad.h"
#include "suite/qbunit.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

using FEEDHOST::EVENTS;
using FEEDHOST::KEYS;
using FEEDHOST::operator+;

EVENTS TYPE(const std::string &t) {
  return FEEDHOST::TYPE(t) + KEYS(PC::HOST::HK_ENTER);
}

// Keys for the name question, the prompts of every kind and the database question.
EVENTS VISITKEYS(bool second) {
  EVENTS e = second ? KEYS(PC::HOST::HK_DOWN) + KEYS(PC::HOST::HK_ENTER) : TYPE("ANNA") + TYPE("Y");
  const char *answers[] = {"", "B", "WYOMING", "LOOK", "R", "PROVIDENCE", "7", "NEVADA", "MAINE"};
  for (const char *a : answers) {
    e = e + KEYS(PC::HOST::HK_ENTER) + TYPE(a);
    e = e + KEYS(PC::HOST::HK_ESC) + TYPE("N") + KEYS(PC::HOST::HK_ENTER);
  }
  return e + KEYS(PC::HOST::HK_ESC) + TYPE("Y");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  static std::string dir = HARNESS::FRESHDISK("kiv-story-fuzz");
  if (chdir(dir.c_str()) != 0) std::abort();
  FEEDHOST::FEED({});
  PC::HOST::OPT.EGA = true;
  QBUNIT::START();
  KIV::INITIALIZE();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size > 65536) size = 65536;
  {
    std::ofstream f("KIVStory.TXT", std::ios::binary | std::ios::trunc);
    if (size) f.write(reinterpret_cast<const char *>(data), std::streamsize(size));
  }
  PC::HOST::OPT.EGA = size % 2 == 0;
  KIV::INITIALIZE();
  for (bool second : {false, true}) {
    FEEDHOST::FEED(VISITKEYS(second));
    FEEDHOST::RUNS([] { KIV::DOGAME(); });
    if (KIV::NUMCOMS < -1 || KIV::NUMCOMS > 15 || KIV::NUMLINES > 499) __builtin_trap();
  }
  return 0;
}

std::vector<std::vector<uint8_t>> FUZZSEEDS() {
  std::vector<std::vector<uint8_t>> seeds;
  std::ifstream story(std::string(QB_DISK_DIR) + "/KIVStory.TXT", std::ios::binary);
  seeds.emplace_back(std::istreambuf_iterator<char>(story), std::istreambuf_iterator<char>());
  const std::string small[] = {
      "*1\r\nHi [NAME] and [FRIEND].\r\n>5\r\n*11\r\n>2\r\n\"WYO\",3\r\n@ELSE,51\r\n*3\r\n>3\r\n"
      "NEXT = 54\r\nP9\r\n*54\r\n[STATE]\r\n>1\r\nNEXT = 52\r\n*51\r\n>6\r\nNEXT = 99\r\n",
      "*1\r\n>4\r\n\"\",1\r\n\"LOOK\r\n*2\r\n>3\r\nNEXT = 1\r\nP3\r\n*52\r\n>6\r\nNEXT = 98\r\n",
      "*1\r\n" + std::string(60, 'x') + "\r\n>1\r\nNEXT = 1.05\r\n"};
  for (const std::string &s : small) seeds.emplace_back(s.begin(), s.end());
  return seeds;
}
