#include "runtime/dosfile.h"

#include "runtime/host.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace PC {

namespace HOST {
// The result code of a simulated disk fault, 0 for none. CREATEFILE and FINDFILE consult it before
// touching the host.
int DISKFAULT = 0;
}

namespace {

struct SLOT {
  bool OPEN = false;
  int FD = -1;
  bool TEXT = false;
  std::string DATA; // a text file is read whole
  size_t POSN = 0;
};
// Closed slots are reused and the table never shrinks, so an index stays in range. Growing it may
// move the slots, so don't keep a pointer from GET across NEWSLOT.
std::vector<SLOT> SLOTS;

int IOCODE(int e) {
  switch (e) {
  case 0:
    return IO_OK;
  case ENOENT:
    return IO_FILENOTFOUND;
  case ENOTDIR:
    return IO_PATHNOTFOUND;
  case EMFILE:
  case ENFILE:
    return IO_TOOMANYFILES;
  case EACCES:
  case EPERM:
  case EISDIR:
    return IO_ACCESSDENIED;
  case EROFS:
    return IO_WRITEPROTECTED;
  case ENXIO:
  case ENODEV:
  case ENOMEDIUM:
    return IO_NOTREADY;
  case EIO:
    return IO_HARDWARE;
  case ENOSPC:
    return IO_WRITEERROR;
  default:
    return IO_ACCESSDENIED;
  }
}

// The name as it stands in the current directory, found without regard to letter case.
std::string HOSTNAME(std::string_view name) {
  std::string want(name);
  // An exact match wins over one that differs in case, and a name with a slash is taken as it
  // stands. With no match the name comes back unchanged, so CREATEFILE makes the file as spelled.
  if (want.find('/') != std::string::npos || access(want.c_str(), F_OK) == 0) return want;
  DIR *d = opendir(".");
  if (!d) return want;
  std::string found = want;
  while (dirent *e = readdir(d)) {
    if (strcasecmp(e->d_name, want.c_str()) == 0) {
      found = e->d_name;
      break;
    }
  }
  closedir(d);
  return found;
}

SLOT *GET(DOSFILE &f) {
  if (f.SLOT < 0 || f.SLOT >= int(SLOTS.size()) || !SLOTS[size_t(f.SLOT)].OPEN) return nullptr;
  return &SLOTS[size_t(f.SLOT)];
}

int NEWSLOT() {
  for (size_t i = 0; i < SLOTS.size(); i++)
    if (!SLOTS[i].OPEN) return int(i);
  SLOTS.emplace_back();
  return int(SLOTS.size()) - 1;
}

} // namespace

int OPENRECORDS(DOSFILE &f, std::string_view name) {
  if (GET(f)) CLOSEFILE(f);
  int fd = open(HOSTNAME(name).c_str(), O_RDONLY);
  if (fd < 0) return IOCODE(errno);
  int s = NEWSLOT();
  SLOTS[size_t(s)] = SLOT{true, fd, false, {}, 0};
  f.SLOT = s;
  return IO_OK;
}

int BLOCKREAD(DOSFILE &f, void *buf, int records, int &result, int *bytes) {
  result = 0;
  if (bytes) *bytes = 0;
  SLOT *s = GET(f);
  if (!s || s->TEXT) return IO_NOTOPEN;
  size_t want = records > 0 ? size_t(records) * 128 : 0, got = 0;
  auto *p = static_cast<char *>(buf);
  // One read may deliver less than asked, so the loop runs until the request is filled or the file
  // ends.
  while (got < want) {
    ssize_t n = read(s->FD, p + got, want - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return IO_READERROR;
    }
    if (n == 0) break;
    got += size_t(n);
  }
  // With 300 bytes left and 4 records asked for, got is 300: result becomes 2 and bytes 300.
  result = int(got / 128);
  if (bytes) *bytes = int(got);
  return IO_OK;
}

int OPENTEXT(DOSFILE &f, std::string_view name) {
  if (GET(f)) CLOSEFILE(f);
  int fd = open(HOSTNAME(name).c_str(), O_RDONLY);
  if (fd < 0) return IOCODE(errno);
  std::string data;
  char chunk[4096];
  for (;;) {
    ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      close(fd);
      return IO_READERROR;
    }
    if (n == 0) break;
    data.append(chunk, size_t(n));
  }
  close(fd);
  // Ctrl-Z marks the end of a DOS text file.
  size_t z = data.find('\x1A');
  if (z != std::string::npos) data.resize(z);
  int s = NEWSLOT();
  SLOTS[size_t(s)] = SLOT{true, -1, true, std::move(data), 0};
  f.SLOT = s;
  return IO_OK;
}

bool EOFTEXT(DOSFILE &f) {
  SLOT *s = GET(f);
  // A file that isn't open as text counts as ended, so a loop on EOFTEXT stops.
  return !s || !s->TEXT || s->POSN >= s->DATA.size();
}

int READLINE(DOSFILE &f, std::string &line) {
  line.clear();
  SLOT *s = GET(f);
  if (!s || !s->TEXT) return IO_NOTOPEN;
  size_t nl = s->DATA.find('\n', s->POSN);
  size_t end = nl == std::string::npos ? s->DATA.size() : nl;
  line = s->DATA.substr(s->POSN, end - s->POSN);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // For "a\r\nb" the first call gives "a" and moves POSN to 3; the second finds no newline, gives
  // "b" and moves it to 4, the end. A further call returns an empty line with IO_OK, so callers
  // need EOFTEXT to tell the end.
  s->POSN = nl == std::string::npos ? s->DATA.size() : nl + 1;
  return IO_OK;
}

int CLOSEFILE(DOSFILE &f) {
  SLOT *s = GET(f);
  if (!s) return IO_NOTOPEN;
  int io = IO_OK;
  // The slot is released even when the host's close fails. Text files have FD -1 and skip the
  // close.
  if (s->FD >= 0 && close(s->FD) != 0) io = IOCODE(errno);
  *s = SLOT{};
  f.SLOT = -1;
  return io;
}

int CREATEFILE(std::string_view name) {
  if (HOST::DISKFAULT) return HOST::DISKFAULT;
  // Only a regular file is made empty: a link planted in its place in a shared folder is not
  // followed, and it, a pipe or a folder of that name is a file this user cannot write, as on a
  // write-protected disk. The file is cut to empty only once it is known to be one.
  const std::string path = HOSTNAME(name);
  struct stat st;
  if (lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return IO_WRITEPROTECTED;
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  // A folder that refuses writes is the host's write-protected disk.
  if (fd < 0 && (errno == EACCES || errno == EPERM || errno == ELOOP)) return IO_WRITEPROTECTED;
  if (fd < 0) return IOCODE(errno);
  int io = IO_OK;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    io = IO_WRITEPROTECTED;
  else if (ftruncate(fd, 0) != 0)
    io = IOCODE(errno);
  if (close(fd) != 0 && io == IO_OK) io = IOCODE(errno);
  return io;
}

bool FINDFILE(std::string_view name) {
  // Only a drive that is not ready hides its files; a write-protected disk can still be searched.
  if (HOST::DISKFAULT == IO_NOTREADY) return false;
  return access(HOSTNAME(name).c_str(), F_OK) == 0;
}

long DISKSIZE() {
  struct statvfs v;
  if (statvfs(".", &v) != 0) return -1;
  unsigned long long total = (unsigned long long)v.f_blocks * v.f_frsize;
  // Larger drives are reported as 2147483647, the highest signed 32-bit number.
  return total > 0x7FFFFFFFull ? 0x7FFFFFFFL : long(total);
}

} // namespace PC
