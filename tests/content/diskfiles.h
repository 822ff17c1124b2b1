// Reading the disk's text files and pictures in the content checks.
#pragma once

#include "tools/pictureview.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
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

// A packed picture of the disk decoded to one colour number a pixel, 320 x 200 (link qbtools).
inline std::vector<uint8_t> DISKPICTURE(const std::string &DOSNAME) {
  std::string pak = READFILE(std::string(QB_DISK_DIR) + "/" + DOSNAME);
  EXPECT_LE(pak.size(), 32000u) << DOSNAME << " does not fit the load buffer";
  int used = 0;
  std::vector<uint8_t> px =
      PICTUREVIEW::DECODEPICTURE(std::vector<uint8_t>(pak.begin(), pak.end()), &used);
  EXPECT_EQ(size_t(used), pak.size()) << DOSNAME << " is damaged";
  return px;
}

// The most of a picture's colour edges that a program's CGA table may lose: above it shapes
// melt into their surroundings on a four-colour display.
constexpr double MAXCGAEDGELOSS = 0.05;

// The colour edges of a picture in its top ROWS rows and those the CGA table TABLE (16 entries, as
// a program sets them) loses.
inline PICTUREVIEW::EDGECOUNT CGAEDGES(const std::vector<uint8_t> &PX,
                                       const std::vector<int> &TABLE, int ROWS = 200) {
  EXPECT_EQ(TABLE.size(), 16u) << "a CGA table has 16 entries";
  uint8_t t[16] = {};
  for (size_t i = 0; i < 16 && i < TABLE.size(); i++) t[i] = uint8_t(TABLE[i] & 3);
  return PICTUREVIEW::CGAEDGES(PX, t, ROWS);
}

// The CGA tables the programs show their pictures through, colour number -> CGA colour: the
// graphics library's default table (MINIGRX::CC, which the pictures check holds this copy to) with
// a program's own changes.
inline std::vector<int> CGATABLE(std::initializer_list<std::pair<int, int>> CHANGES = {}) {
  std::vector<int> t = {0, 1, 1, 1, 2, 2, 2, 3, 0, 1, 1, 1, 2, 2, 2, 3};
  for (auto [c, v] : CHANGES) t[size_t(c)] = v;
  return t;
}

// The states database's, set at its start-up: dark grey shown white, light grey magenta.
inline std::vector<int> STATESCGA() {
  return CGATABLE({{8, 3}, {7, 2}});
}

// The adventure's, set as each game starts: dark grey and blue shown magenta, light blue cyan; the
// books room RUX04.PAK alone is shown with dark grey black.
inline std::vector<int> ADVENTURECGA(const std::string &DOSNAME) {
  return CGATABLE({{8, DOSNAME == "RUX04.PAK" ? 0 : 2}, {1, 2}, {9, 1}});
}

// The mystery's, read from line 5 of VSInfo.TXT: 16 numbers separated by commas.
inline std::vector<int> MYSTERYCGA() {
  std::vector<std::string> info =
      CRLFLINES(READFILE(std::string(QB_DISK_DIR) + "/VSInfo.TXT"), "VSInfo.TXT");
  std::vector<int> t;
  if (info.size() < 5) return t;
  size_t at = 0;
  while (at <= info[4].size()) {
    size_t comma = info[4].find(',', at);
    if (comma == std::string::npos) comma = info[4].size();
    t.push_back(std::atoi(info[4].substr(at, comma - at).c_str()));
    at = comma + 1;
  }
  return t;
}

} // namespace DISKFILES
