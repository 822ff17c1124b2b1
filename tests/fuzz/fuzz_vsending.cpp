// The compare pages and the ending over any compare and ending files: at most 100 compare lines
// are read, so the question texts kept beside them stay whole, and the ending comes to its end.
#include "fuzz_vs.h"
#include "fuzzing.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  FUZZVS::SETUP();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::vector<uint8_t> text = FUZZVS::ASLINES(data, size);
  size_t half = text.size() / 2;
  FUZZVS::WRITEFILE("VSCmpr.TXT", text.data(), half);
  FUZZVS::WRITEFILE("VSEnd1.Txt", text.data() + half, text.size() - half);
  ZPLIRKO::CURTEXT = "";
  ZPLIRKO::LOADTEXT("VSQuest.TXT");
  MINIGRX::FGETIMAGE(0, 0, 319, 50, MINIGRX::BUFF);
  ZPLIRKO::FIRSTTRY = true;
  FEEDHOST::FEED(FUZZVS::KEYS("\rY") + FEEDHOST::KEYS(PC::HOST::HK_ENTER, 220));
  if (!FEEDHOST::RUNS(ZPLIRKO::DOSOLVED)) __builtin_trap();
  // The ending read after the compare pages may be long enough to take the lines over itself.
  if (ZPLIRKO::NUMLINES <= 100 && ZPLIRKO::TLINES[101] != "Question 1, the longest line of them a")
    __builtin_trap();
  return 0;
}

std::vector<std::vector<uint8_t>> FUZZSEEDS() {
  return {FUZZVS::TEXT(
      {"*", "one", "*", "two", "*", "three", "*", "four", "*", "end one", "*", "end two", "*"})};
}
