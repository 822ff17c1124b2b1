// The question reader over any question file: whatever the blocks, keys and statements say, the
// questions and their answers stay inside their tables.
#include "fuzz_vs.h"
#include "fuzzing.h"

#include <fstream>
#include <iterator>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  FUZZVS::SETUP();
  return 0;
}

// Every key a question screen takes but N, which with Y after it would end the process at the
// quit question.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::vector<uint8_t> text = FUZZVS::ASLINES(data, size);
  FUZZVS::WRITEFILE("VSQuest.TXT", text.data(), text.size());
  ZPLIRKO::CURTEXT = "";
  for (auto &a : ZPLIRKO::QANSWRS) a = -1;
  ZPLIRKO::DAC = false;
  ZPLIRKO::FQ = true;
  ZPLIRKO::FIRSTTRY = true;
  ZPLIRKO::NEXT = ZPLIRKO::QUEST;
  std::string keys;
  for (size_t i = 0; i < 48; i++) keys += "ABCDY1234567\r"[(size ? data[i % size] : i) % 13];
  FEEDHOST::FEED(FUZZVS::KEYS(keys + "\x1b"));
  FEEDHOST::RUNS(ZPLIRKO::DOQUEST);
  if (ZPLIRKO::NQ != 255 && (ZPLIRKO::NQ < 0 || ZPLIRKO::NQ > 6)) __builtin_trap();
  return 0;
}

std::vector<std::vector<uint8_t>> FUZZSEEDS() {
  std::ifstream in(std::string(QB_SOURCE_DIR) + "/tests/mystery/fixtures/VSQuest.TXT",
                   std::ios::binary);
  std::vector<uint8_t> quest{std::istreambuf_iterator<char>(in), {}};
  return {quest,
          FUZZVS::TEXT({"*", "Q", "", "", "", "<a", "-b", "", "", "p", "p", "KEYS (ABCDEFGH)"})};
}
