// Whole-file reads and writes for the tools, with messages that name the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TOOLFILE {

bool READTEXT(const std::string &PATH, std::string &TEXT, std::string &ERR);
bool READBYTES(const std::string &PATH, std::vector<uint8_t> &BYTES, std::string &ERR);
bool WRITEBYTES(const std::string &PATH, const std::vector<uint8_t> &BYTES, std::string &ERR);

// The tool's failure: "TOOL: MESSAGE" on stderr, exit code 1.
[[noreturn]] void FAIL(const char *TOOL, const std::string &MESSAGE);

} // namespace TOOLFILE
