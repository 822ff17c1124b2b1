// The mystery's clue reader over any file: at most 16 clues of three lines of 40 characters, each
// shown under the scene when its zone is looked at.
#include "fuzz_vs.h"
#include "fuzzing.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  FUZZVS::SETUP();
  // Zones over the whole scene, one for each clue there may be.
  std::vector<std::string> zones;
  for (int c = 0; c < 16; c++)
    zones.push_back(std::to_string(16 * c) + ",0," + std::to_string(16 * c + 15) + ",144," +
                    std::to_string(c));
  std::vector<uint8_t> z = FUZZVS::TEXT(zones);
  FUZZVS::WRITEFILE("VSZones.TXT", z.data(), z.size());
  ZPLIRKO::LOADZONES("VSZones.TXT");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::vector<uint8_t> text = FUZZVS::ASLINES(data, size);
  FUZZVS::WRITEFILE("VSClues.TXT", text.data(), text.size());
  ZPLIRKO::LOADCLUES("VSClues.TXT");
  if (ZPLIRKO::NUMCLUES < -1 || ZPLIRKO::NUMCLUES >= ZPLIRKO::MAXCLUES) __builtin_trap();
  for (int c = 0; c <= ZPLIRKO::NUMCLUES; c++)
    for (auto &l : ZPLIRKO::CLUES[c])
      if (l.length() > 40) __builtin_trap();
  // A look at every clue in turn.
  ZPLIRKO::HX = 0;
  ZPLIRKO::HY = 0;
  ZPLIRKO::NEXT = ZPLIRKO::PICTURE;
  FEEDHOST::EVENTS e;
  for (int c = 0; c < 16; c++) e = e + FUZZVS::KEYS("\r\r") + FEEDHOST::KEYS(PC::HOST::HK_RIGHT, 4);
  FEEDHOST::FEED(e + FUZZVS::KEYS("S"));
  ZPLIRKO::DOPICTURE();
  if (ZPLIRKO::NEXT != ZPLIRKO::STORY) __builtin_trap();
  return 0;
}

std::vector<std::vector<uint8_t>> FUZZSEEDS() {
  return {FUZZVS::TEXT({"Clue zero, line one.", "", "Clue zero, line three.", "Clue one.",
                        "A clue line that runs on past the forty characters of a row", "end"})};
}
