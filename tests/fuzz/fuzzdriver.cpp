// Runs a fuzz target's entry over a few hundred deterministic inputs, so that the normal test suite
// (and its sanitizer build) exercises every decoder with damaged data.
#include "fuzzing.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char **argv) {
  // --seeds=DIR writes the seeds as files, a corpus for libFuzzer to start from.
  if (argc == 2 && std::strncmp(argv[1], "--seeds=", 8) == 0) {
    int n = 0;
    for (const std::vector<uint8_t> &s : FUZZSEEDS()) {
      std::string path = std::string(argv[1] + 8) + "/seed" + std::to_string(n++);
      FILE *f = std::fopen(path.c_str(), "wb");
      if (!f || std::fwrite(s.data(), 1, s.size(), f) != s.size()) return 1;
      std::fclose(f);
    }
    std::printf("%d seeds\n", n);
    return 0;
  }
  // FILE... runs the target over those inputs only: a crash that libFuzzer found, replayed.
  if (argc >= 2 && argv[1][0] != '-') {
    std::vector<std::vector<uint8_t>> inputs;
    for (int i = 1; i < argc; i++) {
      FILE *f = std::fopen(argv[i], "rb");
      if (!f) return 1;
      std::vector<uint8_t> v;
      for (int c; (c = std::fgetc(f)) != EOF;) v.push_back(uint8_t(c));
      std::fclose(f);
      inputs.push_back(v);
    }
    LLVMFuzzerInitialize(&argc, &argv);
    for (auto &v : inputs) LLVMFuzzerTestOneInput(v.empty() ? nullptr : v.data(), v.size());
    std::printf("%zu inputs\n", inputs.size());
    return 0;
  }
  LLVMFuzzerInitialize(&argc, &argv);
  uint32_t seed = 0x5EED1234;
  auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return seed >> 8;
  };
  int runs = 0;
  auto run = [&](const std::vector<uint8_t> &input, size_t len) {
    std::vector<uint8_t> exact(input.begin(), input.begin() + long(len)); // no slack to read into
    LLVMFuzzerTestOneInput(exact.empty() ? nullptr : exact.data(), exact.size());
    runs++;
  };
  for (const std::vector<uint8_t> &s : FUZZSEEDS()) {
    for (int i = 0; i <= 24; i++) run(s, s.size() * size_t(i) / 24);
    for (size_t len = 1; len <= 3 && len <= s.size(); len++) run(s, s.size() - len);
    for (int m = 0; m < 24; m++) {
      std::vector<uint8_t> v = s;
      for (int k = 0, n = 1 + int(next() % 8); k < n && !v.empty(); k++) {
        uint32_t r = next();
        v[r % v.size()] =
            (r & 0x1000000) ? uint8_t(next()) : uint8_t(v[r % v.size()] ^ (1 << (r % 8)));
      }
      run(v, v.size());
    }
  }
  for (int i = 0; i < 200; i++) {
    size_t len = (i % 4 == 0) ? next() % 40000 : next() % 600;
    std::vector<uint8_t> v(len);
    for (auto &b : v) b = uint8_t(next());
    run(v, v.size());
  }
  std::printf("%d inputs\n", runs);
  return 0;
}
