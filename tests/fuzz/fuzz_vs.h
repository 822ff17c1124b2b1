// Shared set-up of the mystery's fuzz targets: a scratch drive holding the disk's font and icons,
// a picture to stand for the scene and the small test case, the display in EGA mode, and the
// program's input fed from a list of keys. The case file a target fuzzes is written from the
// input before each run.
#pragma once

#include "feed.h"
#include "graphics/minigrx.h"
#include "mystery/zplirko.h"
#include "runtime/host.h"
#include "suite/qbunit.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace FUZZVS {

inline std::string &DRIVE() {
  static std::string d;
  return d;
}

inline void REMOVEDRIVE() {
  std::error_code ec;
  std::filesystem::remove_all(DRIVE(), ec);
}

inline void SETUP() {
  namespace fs = std::filesystem;
  char name[] = "/tmp/vs-fuzz-XXXXXX";
  if (!mkdtemp(name) || chdir(name) != 0) std::abort();
  DRIVE() = name;
  std::atexit(REMOVEDRIVE);
  for (auto &f : fs::directory_iterator(QB_DISK_DIR)) {
    std::string n = f.path().filename().string();
    if (n == "Default.Fnt" || f.path().extension() == ".Icn")
      fs::copy_file(f.path(), n, fs::copy_options::overwrite_existing);
  }
  fs::copy_file(std::string(QB_DISK_DIR) + "/QBTitle.Pak", "VSScene.Pak",
                fs::copy_options::overwrite_existing);
  for (auto &f : fs::directory_iterator(std::string(QB_SOURCE_DIR) + "/tests/mystery/fixtures"))
    fs::copy_file(f.path(), f.path().filename(), fs::copy_options::overwrite_existing);
  FEEDHOST::FEED({});
  PC::HOST::OPT.EGA = true;
  QBUNIT::START();
  ZPLIRKO::INITIALIZE();
  ZPLIRKO::LOADINFO("VSInfo.TXT");
  ZPLIRKO::LOADZONES("VSZones.TXT");
  ZPLIRKO::LOADCLUES("VSClues.TXT");
  ZPLIRKO::NAME = "FUZZ";
}

inline void WRITEFILE(const char *name, const uint8_t *data, size_t size) {
  FILE *f = std::fopen(name, "wb");
  if (!f) std::abort();
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

// Text lines from the input: the input's bytes with a line end after every 17th, so that the
// plain driver's random inputs still make many short lines.
inline std::vector<uint8_t> ASLINES(const uint8_t *data, size_t size) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i < size; i++) {
    out.push_back(data[i]);
    if (i % 17 == 16) out.insert(out.end(), {'\r', '\n'});
  }
  return out;
}

inline FEEDHOST::EVENTS KEYS(const std::string &keys) {
  FEEDHOST::EVENTS e;
  for (char c : keys) {
    int k = c;
    if (c == '\r') k = PC::HOST::HK_ENTER;
    if (c == 27) k = PC::HOST::HK_ESC;
    e = e + FEEDHOST::KEYS(k);
  }
  return e;
}

// A case file of lines made from LINES, for the seeds.
inline std::vector<uint8_t> TEXT(const std::vector<std::string> &lines) {
  std::vector<uint8_t> out;
  for (auto &l : lines) {
    out.insert(out.end(), l.begin(), l.end());
    out.insert(out.end(), {'\r', '\n'});
  }
  return out;
}

} // namespace FUZZVS
