// The mystery's info reader over any file: four lines of 40 characters at most, and a CGA table
// that holds colours 0-3 whatever the numbers say.
#include "fuzz_vs.h"
#include "fuzzing.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  FUZZVS::SETUP();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  FUZZVS::WRITEFILE("VSInfo.TXT", data, size);
  ZPLIRKO::LOADINFO("VSInfo.TXT");
  for (int i = 0; i < 16; i++)
    if (MINIGRX::CGATRANSFER[i] > 3) __builtin_trap();
  for (auto &l : ZPLIRKO::INFO)
    if (l.length() > 40) __builtin_trap();
  for (int i = 0; i < 4; i++) MINIGRX::CENTER(157 + 10 * i, ZPLIRKO::INFO[i]);
  return 0;
}

std::vector<std::vector<uint8_t>> FUZZSEEDS() {
  return {FUZZVS::TEXT({"THE CASE", "A mystery", "The Case", "(read the story)",
                        "0,1,1,1,2,2,2,3,2,1,1,1,2,2,2,3"}),
          FUZZVS::TEXT({"", "", "", "", "-5,99999,3 ,,,x,7"})};
}
