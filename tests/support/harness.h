// Running the suite's programs headless from tests, and reading what they leave behind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace HARNESS {

struct RUN {
  int EXITCODE = -1;
  std::string STDERR;
  std::string DIR; // the work folder: a copy of the disk, the snapshots, sound.log, LPT1.PRN
};

// A fresh work folder holding a copy of the assembled disk (programs and data files).
std::string FRESHDISK(const std::string &name);

// Run PROGRAM (a file of the disk, e.g. "mk") in DIR with --headless, the script text SCRIPT,
// --snap-dir=DIR and --sound-log=DIR/sound.log, plus EXTRA options.
RUN RUNIN(const std::string &dir, const std::string &program, const std::string &script,
          const std::vector<std::string> &extra = {});
// Run the executable EXE (a full path) in DIR as RUNIN does.
RUN RUNEXE(const std::string &exe, const std::string &dir, const std::string &script,
           const std::vector<std::string> &extra = {});
// FRESHDISK(name) then RUNIN.
RUN RUNPROGRAM(const std::string &program, const std::string &script,
               const std::vector<std::string> &extra = {}, const std::string &name = "");

// A snapshot's colour numbers (320 x 200, row by row); empty when the file is missing or bad.
std::vector<uint8_t> READPGM(const std::string &path);
// The colour at (x, y) of a snapshot.
inline int PIXEL(const std::vector<uint8_t> &pgm, int x, int y) {
  return pgm[size_t(y) * 320 + x];
}
// The text of a file; empty when missing.
std::string READFILE(const std::string &path);
// The characters of CELLS 8 x 8 text cells from (x, y) of a screen of colour numbers, read back
// with FONT (128 glyphs of 8 bytes): a cell's glyph pixels are colour FG, the others colour BG (any
// colour when BG is -1). A cell that matches no glyph reads as '?'; the printable characters are
// tried first, as some control codes look like the blank.
std::string READCELLS(const std::vector<uint8_t> &screen, int x, int y, int cells, int fg, int bg,
                      const uint8_t *font);
// READCELLS of a snapshot with the disk's font, any background.
std::string READTEXT(const std::vector<uint8_t> &pgm, int x, int y, int cells, int fg);

} // namespace HARNESS
