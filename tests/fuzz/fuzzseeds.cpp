// What the seeds of every fuzz target may use.
#include "fuzzing.h"

#include <fstream>
#include <iterator>
#include <string>

std::vector<uint8_t> DISKFILE(const char *name) {
  std::ifstream f(std::string(QB_DISK_DIR) + "/" + name, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}
