/*
 * Reads the text line by line: a header opens a glyph, and the rows after it are packed into OUT
 * at the slot its code gives, so glyphs may come in any order. The first error ends the parse with
 * false and can leave OUT partly filled. Missing codes are looked for only after the last line.
 */
#include "fontsource.h"

#include <sstream>

namespace FONTSOURCE {

bool PARSEFONT(const std::string &TEXT, std::vector<uint8_t> &OUT, std::string &ERR) {
  OUT.assign(FONTBYTES, 0);
  // The line of each code's header; 0 can mean "not seen" because line numbers start at 1.
  std::vector<int> seenat(GLYPHS, 0);
  std::istringstream in(TEXT);
  std::string line;
  // Eight rows mean a finished glyph, so the first header is not refused as cutting one short.
  int number = 0, code = -1, rows = 8, headerline = 0;
  auto fail = [&](const std::string &what) {
    ERR = "line " + std::to_string(number) + ": " + what;
    return false;
  };
  while (std::getline(in, line)) {
    number++;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.pop_back();
    if (line.empty()) continue;
    if (line.rfind("char", 0) == 0 && (line.size() == 4 || line[4] == ' ' || line[4] == '\t')) {
      if (rows < 8)
        return fail("glyph " + std::to_string(code) + " has only " + std::to_string(rows) +
                    " rows");
      std::istringstream header(line.substr(4));
      int c = -1;
      if (!(header >> c) || c < 0 || c >= GLYPHS) return fail("a code from 0 to 127 after 'char'");
      if (seenat[c])
        return fail("code " + std::to_string(c) + " again, first on line " +
                    std::to_string(seenat[c]));
      seenat[c] = number;
      code = c;
      rows = 0;
      headerline = number;
      continue;
    }
    // Once a glyph is open, a leading '#' is a pixel and the line counts as a row.
    if (code < 0 && line[0] == '#') continue;
    if (code < 0) return fail("a glyph row before the first 'char' line");
    if (rows == 8) return fail("a ninth row for code " + std::to_string(code));
    if (line.size() != 8 || line.find_first_not_of("#.") != std::string::npos)
      return fail("a glyph row is 8 characters of '#' and '.'");
    uint8_t bits = 0;
    // "#......#" becomes 0x81.
    for (int x = 0; x < 8; x++)
      if (line[x] == '#') bits |= uint8_t(0x80 >> x);
    OUT[size_t(code) * 8 + rows++] = bits;
  }
  if (rows < 8) {
    // No later header exists to blame, so the message names the unfinished glyph's own.
    number = headerline;
    return fail("glyph " + std::to_string(code) + " has only " + std::to_string(rows) + " rows");
  }
  std::string missing;
  for (int c = 0; c < GLYPHS; c++)
    if (!seenat[c]) missing += (missing.empty() ? "" : " ") + std::to_string(c);
  if (!missing.empty()) {
    ERR = "no glyph for code " + missing;
    return false;
  }
  return true;
}

} // namespace FONTSOURCE
