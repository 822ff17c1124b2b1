// The story reader over any story: ENTER never reads past the story's end, and P always leaves
// for the picture.
#include "fuzz_vs.h"
#include "fuzzing.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  FUZZVS::SETUP();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::vector<uint8_t> text = FUZZVS::ASLINES(data, size);
  FUZZVS::WRITEFILE("VSStory.TXT", text.data(), text.size());
  ZPLIRKO::CURTEXT = "";
  ZPLIRKO::NEXT = ZPLIRKO::STORY;
  FEEDHOST::FEED(FEEDHOST::KEYS(PC::HOST::HK_ENTER, 1 + int(size % 60)) + FUZZVS::KEYS("P"));
  if (!FEEDHOST::RUNS(ZPLIRKO::DOSTORY)) __builtin_trap();
  if (ZPLIRKO::NEXT != ZPLIRKO::PICTURE) __builtin_trap();
  return 0;
}

std::vector<std::vector<uint8_t>> FUZZSEEDS() {
  return {FUZZVS::TEXT({"COL:11", "SKP:9", "*0 one", "Page one.", "*0 two", "Page two.", "*1",
                        "Last page."}),
          FUZZVS::TEXT({"COL:-9999", "SKP:-20", "*0", "*0", "*", "", "*0"}),
          FUZZVS::TEXT({"COL:15", "SKP:0", "no header", "*0 unmarked last"})};
}
