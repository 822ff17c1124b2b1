// What the seeds of every fuzz target may use.
#include "fuzzing.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

// A stream that fails to open compares equal to the end iterator at once, so a missing file needs
// no branch of its own.
std::vector<uint8_t> DISKFILE(const char *name) {
  std::ifstream f(std::string(QB_DISK_DIR) + "/" + name, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

namespace {
// Kept at file scope because an atexit handler takes no arguments.
std::string DRIVE;
void REMOVEDRIVE() {
  std::error_code ec;
  std::filesystem::remove_all(DRIVE, ec);
}
} // namespace

void SCRATCHDRIVE(const char *name, const std::vector<const char *> &files) {
  std::string path = std::string("/tmp/") + name + "-fuzz-XXXXXX";
  // mkdtemp replaces the X's inside path itself, so chdir and DRIVE get the folder's real name.
  if (!mkdtemp(path.data()) || chdir(path.c_str()) != 0) std::abort();
  DRIVE = path;
  std::atexit(REMOVEDRIVE);
  namespace fs = std::filesystem;
  for (const char *f : files) {
    if (f[0] != '.') {
      fs::copy_file(std::string(QB_DISK_DIR) + "/" + f, f, fs::copy_options::overwrite_existing);
      continue;
    }
    // extension() keeps its dot, so the whole entry is compared, letter case included.
    for (auto &e : fs::directory_iterator(QB_DISK_DIR))
      if (e.path().extension() == f)
        fs::copy_file(e.path(), e.path().filename(), fs::copy_options::overwrite_existing);
  }
}

void WRITEINPUT(const char *name, const uint8_t *data, size_t size) {
  FILE *f = std::fopen(name, "wb");
  // fclose is checked too, since buffered bytes may fail only then.
  if (!f || (size && std::fwrite(data, 1, size, f) != size) || std::fclose(f) != 0) std::abort();
}
