// The mystery's zone reader over any file: at most 16 zones, and a look anywhere on the scene
// shows a clue that was read or "No clues here!".
#include "fuzz_vs.h"
#include "fuzzing.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  FUZZVS::SETUP();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::vector<uint8_t> text = FUZZVS::ASLINES(data, size);
  FUZZVS::WRITEFILE("VSZones.TXT", text.data(), text.size());
  ZPLIRKO::LOADZONES("VSZones.TXT");
  if (ZPLIRKO::NUMZONES < -1 || ZPLIRKO::NUMZONES >= ZPLIRKO::MAXZONES) __builtin_trap();
  for (int y = 0; y <= ZPLIRKO::MAXHY; y += 8)
    for (int x = 0; x <= ZPLIRKO::MAXHX; x += 8) {
      ZPLIRKO::HX = int16_t(x);
      ZPLIRKO::HY = int16_t(y);
      int c = ZPLIRKO::ZONECLUE();
      if (c < -1 || c > ZPLIRKO::NUMCLUES) __builtin_trap();
    }
  // A look at the zone the first line names, as the pupil makes it.
  ZPLIRKO::HX = 0;
  ZPLIRKO::HY = 0;
  ZPLIRKO::NEXT = ZPLIRKO::PICTURE;
  FEEDHOST::FEED(FEEDHOST::KEYS(PC::HOST::HK_PGDN, size % 40) + FUZZVS::KEYS("\r\rQ"));
  ZPLIRKO::DOPICTURE();
  if (ZPLIRKO::NEXT != ZPLIRKO::QUEST) __builtin_trap();
  return 0;
}

std::vector<std::vector<uint8_t>> FUZZSEEDS() {
  return {FUZZVS::TEXT({"10,20,50,60,0", "100,100,120,120,1", "110,110,130,130,2"}),
          FUZZVS::TEXT({"0,0,300,300,-1", "0,0,300,300,15", "0,0,300,300,99999", "-40,-40,0,0,2",
                        ",,,,", "1,2,3"})};
}
