#include "runtime/wholefile.h"

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <unistd.h>

namespace PC::HOST {

namespace {

std::string TEMPORARY(const std::string &path) {
  size_t slash = path.rfind('/');
  size_t at = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, at) + "." + path.substr(at) + "." + std::to_string(getpid()) + ".part";
}

// Removes the temporaries of runs that were killed from PATH's folder, once a run and folder.
void SWEEP(const std::string &path) {
  static std::set<std::string> swept;
  size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "./" : path.substr(0, slash + 1);
  if (!swept.insert(dir).second) return;
  int saved = errno;
  if (DIR *d = opendir(dir.c_str())) {
    while (dirent *e = readdir(d)) {
      std::string n = e->d_name;
      if (n.size() < 8 || n[0] != '.' || n.compare(n.size() - 5, 5, ".part") != 0) continue;
      size_t dot = n.rfind('.', n.size() - 6);
      if (dot == std::string::npos || dot == 0) continue;
      std::string pid = n.substr(dot + 1, n.size() - 5 - dot - 1);
      if (pid.empty() || pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string::npos)
        continue;
      // Only a temporary whose run has ended: one of a run still writing is left to it.
      if (kill(pid_t(std::stol(pid)), 0) != 0 && errno == ESRCH) unlink((dir + n).c_str());
    }
    closedir(d);
  }
  errno = saved;
}

} // namespace

FILE *BEGINWHOLE(const std::string &path) {
  SWEEP(path);
  // Whatever stands under this run's temporary name is stale or planted: it goes (a link itself,
  // never what it points to), and the temporary is made new.
  unlink(TEMPORARY(path).c_str());
  int fd =
      open(TEMPORARY(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return nullptr;
  FILE *f = fdopen(fd, "wb");
  if (!f) {
    int saved = errno;
    close(fd);
    unlink(TEMPORARY(path).c_str());
    errno = saved;
  }
  return f;
}

bool ENDWHOLE(FILE *f, const std::string &path, bool ok) {
  if (std::ferror(f)) ok = false;
  if (std::fclose(f) != 0) ok = false;
  if (!errno && !ok) errno = EIO;
  std::string temporary = TEMPORARY(path);
  if (ok && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  int saved = errno;
  unlink(temporary.c_str());
  errno = saved;
  return false;
}

bool WRITEWHOLE(const std::string &path, const std::string &text) {
  FILE *f = BEGINWHOLE(path);
  if (!f) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return ENDWHOLE(f, path, ok);
}

} // namespace PC::HOST
