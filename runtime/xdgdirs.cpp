// The desktop's folders. Paths in the XDG variables count only when absolute: the base directory
// convention says to ignore a relative one.
#include "runtime/xdgdirs.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace PC::HOST {

namespace {

std::string ABSOLUTEENV(const char *name) {
  const char *v = std::getenv(name);
  return v && v[0] == '/' ? v : "";
}

std::string HOMEDIR() {
  return ABSOLUTEENV("HOME");
}

// $VAR, else HOME/FALLBACK.
std::string BASEDIR(const char *var, const char *fallback) {
  std::string v = ABSOLUTEENV(var);
  if (!v.empty()) return v;
  std::string home = HOMEDIR();
  return home.empty() ? "" : home + "/" + fallback;
}

// The value of XDG_<NAME>_DIR in user-dirs.dirs, read as the convention's own lookup reads it:
// XDG_NAME_DIR="$HOME/path" or XDG_NAME_DIR="/path", a backslash taking the next character as it
// is; other lines are passed over. The file is never run as the shell would.
std::string FROMUSERDIRS(const std::string &name) {
  std::string config = CONFIGHOME();
  if (config.empty()) return "";
  std::ifstream f(config + "/user-dirs.dirs");
  std::string line, key = "XDG_" + name + "_DIR", found;
  while (std::getline(f, line)) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line.compare(i, key.size(), key) != 0) continue;
    i = line.find_first_not_of(" \t", i + key.size());
    if (i == std::string::npos || line[i] != '=') continue;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line[i] != '"') continue;
    i++;
    std::string value;
    if (line.compare(i, 5, "$HOME") == 0) {
      i += 5;
      if (i < line.size() && line[i] != '/' && line[i] != '"') continue;
      std::string home = HOMEDIR();
      if (home.empty()) continue;
      value = home;
    } else if (i >= line.size() || line[i] != '/') {
      continue;
    }
    for (; i < line.size() && line[i] != '"'; i++) {
      if (line[i] == '\\' && i + 1 < line.size()) i++;
      value += line[i];
    }
    found = value; // the last line for the name counts, as when the shell reads it
  }
  return found;
}

} // namespace

bool READSMALLFILE(const std::string &path, size_t max, std::string &text, std::string &why) {
  why.clear();
  text.clear();
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (errno != ENOENT && errno != ENOTDIR) why = std::strerror(errno);
    return false;
  }
  std::string toolarge = "larger than " + std::to_string(max / 1024) + " KB";
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "not a regular file";
  } else if (size_t(st.st_size) > max) {
    why = toolarge;
  } else {
    char buf[4096];
    ssize_t n = 0;
    while (text.size() <= max && (n = read(fd, buf, sizeof buf)) > 0) text.append(buf, size_t(n));
    if (n < 0)
      why = std::strerror(errno);
    else if (text.size() > max)
      why = toolarge; // it grew while read
  }
  close(fd);
  if (!why.empty()) text.clear();
  return why.empty();
}

bool ISFOLDER(const std::string &path) {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string CONFIGHOME() {
  return BASEDIR("XDG_CONFIG_HOME", ".config");
}

std::string STATEHOME() {
  return BASEDIR("XDG_STATE_HOME", ".local/state");
}

std::vector<std::string> CONFIGDIRS() {
  const char *v = std::getenv("XDG_CONFIG_DIRS");
  std::string list = v && *v ? v : "/etc/xdg";
  std::vector<std::string> dirs;
  size_t i = 0;
  while (i <= list.size()) {
    size_t j = list.find(':', i);
    if (j == std::string::npos) j = list.size();
    if (j > i && list[i] == '/') dirs.push_back(list.substr(i, j - i));
    i = j + 1;
  }
  return dirs;
}

std::string USERDIR(const std::string &name) {
  std::string dir = FROMUSERDIRS(name);
  if (dir.empty()) dir = ABSOLUTEENV(("XDG_" + name + "_DIR").c_str());
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  std::string home = HOMEDIR();
  while (home.size() > 1 && home.back() == '/') home.pop_back();
  if (dir.empty() || dir == home || !ISFOLDER(dir)) return "";
  return dir;
}

std::string PICTURESFOLDER() {
  std::string dir = USERDIR("PICTURES"), home = HOMEDIR();
  if (dir.empty() && ISFOLDER(home + "/Pictures")) dir = home + "/Pictures";
  return dir;
}

std::string DOCUMENTSFOLDER() {
  std::string dir = USERDIR("DOCUMENTS"), home = HOMEDIR();
  if (dir.empty() && !home.empty())
    dir = ISFOLDER(home + "/Documents") ? home + "/Documents" : home;
  return ISFOLDER(dir) ? dir : "";
}

} // namespace PC::HOST
