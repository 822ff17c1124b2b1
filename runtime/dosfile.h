// Files on the current drive, which is the current directory. Names are compared without regard to
// letter case, as DOS does. Every operation returns the run time's IO result code (0 = success; 2
// file not found, 3 path not found, 5 access denied, 100 read error, 101 write error, 150
// write-protected, 152 drive not ready, 162 hardware failure, ...).
#pragma once

#include <string>
#include <string_view>

namespace PC {

enum : int {
  IO_OK = 0,
  IO_FILENOTFOUND = 2,
  IO_PATHNOTFOUND = 3,
  IO_TOOMANYFILES = 4,
  IO_ACCESSDENIED = 5,
  IO_NOTOPEN = 103,
  IO_READERROR = 100,
  IO_WRITEERROR = 101,
  IO_WRITEPROTECTED = 150,
  IO_NOTREADY = 152,
  IO_HARDWARE = 162
};

struct DOSFILE {
  int SLOT = -1;
};

// Open for reading as 128-byte records.
int OPENRECORDS(DOSFILE &f, std::string_view name);
// Read up to RECORDS records of 128 bytes into BUF. RESULT := whole records read. The last, partial
// record is delivered too; BYTES (when given) := every byte delivered.
int BLOCKREAD(DOSFILE &f, void *buf, int records, int &result, int *bytes = nullptr);
// Open for reading as text lines.
int OPENTEXT(DOSFILE &f, std::string_view name);
// True when no line is left.
bool EOFTEXT(DOSFILE &f);
// The next line without its CR LF (or LF).
int READLINE(DOSFILE &f, std::string &line);
int CLOSEFILE(DOSFILE &f);
// Create the file, or truncate it to empty, and close it.
int CREATEFILE(std::string_view name);
// Search for the file with every attribute allowed.
bool FINDFILE(std::string_view name);
// Total size of the current drive in bytes; -1 when the query fails.
long DISKSIZE();

} // namespace PC
