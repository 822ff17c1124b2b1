// Reading the disk's text files and pictures in the content checks.
#pragma once

#include "graphics/pakrecords.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace DISKFILES {

// The whole file; a missing file is a failure.
inline std::string READFILE(const std::string &PATH) {
  std::ifstream in(PATH, std::ios::binary);
  EXPECT_TRUE(in.good()) << PATH << " is missing";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Splits a file written with CR LF line ends; a bare CR or LF is a fault.
inline std::vector<std::string> CRLFLINES(const std::string &TEXT, const std::string &NAME) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < TEXT.size()) {
    size_t end = TEXT.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << NAME << ": the last line has no CR LF";
    if (end == std::string::npos) end = TEXT.size();
    std::string line = TEXT.substr(at, end - at);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << NAME << ": stray line end";
    lines.push_back(line);
    at = end + 2;
  }
  return lines;
}

// A packed picture of the disk decoded to one colour number a pixel, 320 x 200 (link pakrecords).
inline std::vector<uint8_t> DISKPICTURE(const std::string &DOSNAME) {
  std::string pak = READFILE(std::string(QB_DISK_DIR) + "/" + DOSNAME);
  EXPECT_LE(pak.size(), 32000u) << DOSNAME << " does not fit the load buffer";
  std::vector<uint8_t> planes(801 * 40);
  int used = PAKRECORDS::DECODELINES(reinterpret_cast<const uint8_t *>(pak.data()), int(pak.size()),
                                     planes.data(), 801);
  EXPECT_EQ(size_t(used), pak.size()) << DOSNAME << " is damaged";
  std::vector<uint8_t> px(320 * 200);
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 320; x++) {
      int c = 0;
      for (int k = 0; k < 4; k++) c |= (planes[8000 * k + 40 * y + x / 8] >> (7 - x % 8) & 1) << k;
      px[320 * y + x] = uint8_t(c);
    }
  return px;
}

} // namespace DISKFILES
