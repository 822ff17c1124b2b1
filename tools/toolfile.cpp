/*
 * Moves whole files between disk and memory and ends a tool on failure. The read and write
 * functions only return false with a text in ERR; the tools pass that text to FAIL. READBYTES goes
 * through READTEXT, which therefore has to deliver bytes unchanged.
 */
#include "toolfile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace TOOLFILE {

bool READTEXT(const std::string &PATH, std::string &TEXT, std::string &ERR) {
  // Binary mode prevents line-end translation, which would corrupt the data READBYTES takes from
  // here.
  std::ifstream in(PATH, std::ios::binary);
  if (!in) {
    ERR = PATH + ": " + std::strerror(errno);
    return false;
  }
  TEXT.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool READBYTES(const std::string &PATH, std::vector<uint8_t> &BYTES, std::string &ERR) {
  std::string text;
  if (!READTEXT(PATH, text, ERR)) return false;
  BYTES.assign(text.begin(), text.end());
  return true;
}

bool WRITEBYTES(const std::string &PATH, const std::vector<uint8_t> &BYTES, std::string &ERR) {
  // Written whole or not at all: a half-written file would look up to date to the build.
  std::string tmp = PATH + ".part";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) {
      ERR = tmp + ": " + std::strerror(errno);
      return false;
    }
    out.write(reinterpret_cast<const char *>(BYTES.data()), std::streamsize(BYTES.size()));
    // Buffered bytes may reach the disk only now, so a write error can first show here.
    if (!out.flush()) {
      ERR = tmp + ": write failed";
      return false;
    }
  }
  // The block above has closed the stream, so the complete file is what gets renamed.
  if (std::rename(tmp.c_str(), PATH.c_str()) != 0) {
    ERR = PATH + ": " + std::strerror(errno);
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

void FAIL(const char *TOOL, const std::string &MESSAGE) {
  std::fprintf(stderr, "%s: %s\n", TOOL, MESSAGE.c_str());
  std::exit(1);
}

} // namespace TOOLFILE
