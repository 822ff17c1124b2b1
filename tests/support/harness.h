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
  // The snapshot NAME as colour numbers (READPGM); empty when there is none.
  std::vector<uint8_t> SNAP(const std::string &name) const;
  // What the program printed, and the sound log; empty when there is none.
  std::string PRINTED() const;
  std::string SOUNDLOG() const;
};

// A fresh, empty work folder <build>/testruns/NAME-PID-N. The folders of test processes that have
// ended are removed by a later one.
std::string WORKFOLDER(const std::string &name);
// A fresh work folder holding a copy of the assembled disk (programs and data files).
std::string FRESHDISK(const std::string &name);

// Run PROGRAM (a file of the disk, e.g. "mk") in DIR with --headless, the script text SCRIPT,
// --snap-dir=DIR and --sound-log=DIR/sound.log, plus EXTRA options.
RUN RUNIN(const std::string &dir, const std::string &program, const std::string &script,
          const std::vector<std::string> &extra = {});
// Run the executable EXE (a full path) in DIR as RUNIN does.
RUN RUNEXE(const std::string &exe, const std::string &dir, const std::string &script,
           const std::vector<std::string> &extra = {});
// In a child about to run a program: the settings it reads and the state it keeps are DIR's own
// (the user's in DIR/.config, the system's, for /etc/xdg, in DIR/.xdg, the state in DIR/.state),
// so that no settings of the machine's, a room's installed ones included, change a test's run.
void OWNSETTINGS(const std::string &dir);
// FRESHDISK(name) then RUNIN.
RUN RUNPROGRAM(const std::string &program, const std::string &script,
               const std::vector<std::string> &extra = {}, const std::string &name = "");

// A snapshot's colour numbers (320 x 200, row by row; testscreen.h reads them); empty when the
// file is missing or bad.
std::vector<uint8_t> READPGM(const std::string &path);
// The text of a file; empty when missing.
std::string READFILE(const std::string &path);
// The bytes of a file; empty when missing.
std::vector<uint8_t> READBYTES(const std::string &path);
// PATH as a DOS text file: each of LINES ended by CR LF.
void WRITETEXT(const std::string &path, const std::vector<std::string> &lines);
// PATH holding BYTES.
void WRITEFILE(const std::string &path, const std::vector<uint8_t> &bytes);

} // namespace HARNESS
