// Reading the disk's text files in the content checks.
#pragma once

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

} // namespace DISKFILES
