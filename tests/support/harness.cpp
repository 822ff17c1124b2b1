/*
 * Runs a program as a child process inside a work folder and gathers what it leaves there.
 * RUNPROGRAM gets the folder through FRESHDISK and WORKFOLDER, then RUNIN and RUNEXE write the
 * script, fork, execute and wait. The RUN that comes back holds the exit code, the error text and
 * the folder's path; snapshots, printout and sound log are read from disk only when asked for, so
 * the folder must still exist then. A missing file reads as empty, not as an error.
 */
#include "harness.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace HARNESS {

// Keeps two folders of one name apart within a process; the process number keeps processes apart.
static int counter = 0;

// The work folders are named NAME-PID[-N]. Those of test processes that ended over a minute ago
// are removed by the next process: the last run's folders stay to be looked at, and the copies of
// the disk do not pile up.
static void REMOVEENDEDRUNS(const std::string &base) {
  std::error_code ec;
  for (auto &e : fs::directory_iterator(base, ec)) {
    std::string n = e.path().filename().string();
    std::vector<std::string> parts;
    // Splits at each dash: "mk-4711-0" gives "mk", "4711", "0". With no dash left, b is the name's
    // length, so the next a passes the end and the loop stops.
    for (size_t a = 0, b; a <= n.size(); a = b + 1) {
      b = n.find('-', a);
      if (b == std::string::npos) b = n.size();
      parts.push_back(n.substr(a, b - a));
    }
    // Under 10 digits, the value is at most 999999999 and fits a pid_t.
    auto number = [](const std::string &p) {
      return !p.empty() && p.size() < 10 && p.find_first_not_of("0123456789") == std::string::npos;
    };
    size_t k = parts.size();
    if (k < 2 || !number(parts[k - 1])) continue;
    // "mk-4711-0" takes 4711, the number before the last; "mk-4711" has only the last one to take.
    const std::string &pid = k >= 3 && number(parts[k - 2]) ? parts[k - 2] : parts[k - 1];
    auto age = fs::file_time_type::clock::now() - fs::last_write_time(e.path(), ec);
    // The error is tested first, since the age means nothing when the time could not be read, as
    // when another process has just removed the folder.
    if (ec || age < std::chrono::minutes(1)) continue;
    // Signal 0 is not delivered, it only asks whether the process exists. Any error but ESRCH,
    // such as a lack of permission, keeps the folder.
    if (kill(pid_t(std::stol(pid)), 0) != 0 && errno == ESRCH) fs::remove_all(e.path(), ec);
  }
}

std::string WORKFOLDER(const std::string &name) {
  std::string base = std::string(QB_BINARY_DIR) + "/testruns";
  fs::create_directories(base);
  static bool cleaned = false;
  if (!cleaned) REMOVEENDEDRUNS(base);
  cleaned = true;
  std::string dir = base + "/" + (name.empty() ? "run" : name) + "-" + std::to_string(getpid()) +
                    "-" + std::to_string(counter++);
  // Process numbers are reused, so an earlier run may have left a folder of this very name.
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// A compiled program (not the launcher, a script that finds its programs beside itself).
static bool EXECUTABLEPROGRAM(const std::string &path) {
  char magic[4] = {0};
  std::ifstream f(path, std::ios::binary);
  f.read(magic, 4);
  // The literal is in two pieces because E is a hex digit and would be read as part of the \x
  // escape.
  return f.gcount() == 4 && std::memcmp(magic,
                                        "\x7f"
                                        "ELF",
                                        4) == 0;
}

std::string FRESHDISK(const std::string &name) {
  std::string dir = WORKFOLDER(name);
  // The programs are linked, not copied: a batch of runs would otherwise fill the disk with
  // copies of the same executables. The data files are copied, as a run may change them.
  for (auto &e : fs::directory_iterator(QB_DISK_DIR)) {
    if (!e.is_regular_file()) continue;
    std::string to = dir + "/" + e.path().filename().string();
    // The link's target is absolute, as a relative one would be looked up from the work folder.
    if (EXECUTABLEPROGRAM(e.path().string()))
      fs::create_symlink(fs::absolute(e.path()), to);
    else
      fs::copy_file(e.path(), to);
  }
  return dir;
}

std::string READFILE(const std::string &path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

std::vector<uint8_t> READBYTES(const std::string &path) {
  std::string text = READFILE(path);
  return std::vector<uint8_t>(text.begin(), text.end());
}

void WRITETEXT(const std::string &path, const std::vector<std::string> &lines) {
  std::string text;
  for (auto &l : lines) text += l + "\r\n";
  WRITEFILE(path, std::vector<uint8_t>(text.begin(), text.end()));
}

void WRITEFILE(const std::string &path, const std::vector<uint8_t> &bytes) {
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
  if (!f) ADD_FAILURE() << "cannot write " << path;
}

RUN RUNIN(const std::string &dir, const std::string &program, const std::string &script,
          const std::vector<std::string> &extra) {
  return RUNEXE(dir + "/" + program, dir, script, extra);
}

void OWNSETTINGS(const std::string &dir) {
  // The 1 replaces inherited values. This changes the calling process's own environment, so RUNEXE
  // calls it only after the fork.
  setenv("XDG_CONFIG_HOME", (dir + "/.config").c_str(), 1);
  setenv("XDG_CONFIG_DIRS", (dir + "/.xdg").c_str(), 1);
  setenv("XDG_STATE_HOME", (dir + "/.state").c_str(), 1);
}

RUN RUNEXE(const std::string &exe, const std::string &dir, const std::string &script,
           const std::vector<std::string> &extra) {
  RUN r;
  r.DIR = dir;
  std::string scriptpath = dir + "/test.script";
  {
    // The block closes the stream, so the whole script is on disk before the child starts.
    std::ofstream s(scriptpath);
    s << script;
  }
  std::vector<std::string> args = {exe, "--headless", "--script=" + scriptpath, "--snap-dir=" + dir,
                                   "--sound-log=" + dir + "/sound.log"};
  for (auto &e : extra) args.push_back(e);
  std::string errpath = dir + "/stderr.txt";
  pid_t pid = fork();
  if (pid == 0) {
    // _exit leaves without running the exit handlers or flushing the buffers inherited from the
    // test process.
    if (chdir(dir.c_str()) != 0) _exit(200);
    // A run reads no teacher's settings but those a test writes into its work folder.
    OWNSETTINGS(dir);
    if (!std::freopen(errpath.c_str(), "w", stderr)) _exit(202);
    if (!std::freopen((dir + "/stdout.txt").c_str(), "w", stdout)) _exit(202);
    std::vector<char *> argv;
    for (auto &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    // Returns only on failure, so 201 means that the program could not be started.
    execv(argv[0], argv.data());
    _exit(201);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal reports 128 plus its number: 139 for signal 11.
  r.EXITCODE = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.STDERR = READFILE(errpath);
  return r;
}

std::vector<uint8_t> RUN::SNAP(const std::string &name) const {
  return READPGM(DIR + "/" + name + ".pgm");
}

std::string RUN::PRINTED() const {
  return READFILE(DIR + "/LPT1.PRN");
}

std::string RUN::SOUNDLOG() const {
  return READFILE(DIR + "/sound.log");
}

RUN RUNPROGRAM(const std::string &program, const std::string &script,
               const std::vector<std::string> &extra, const std::string &name) {
  return RUNIN(FRESHDISK(name.empty() ? program : name), program, script, extra);
}

std::vector<uint8_t> READPGM(const std::string &path) {
  std::string data = READFILE(path);
  const char head[] = "P5\n320 200\n15\n";
  // The 14 header bytes must match exactly and 64000 pixels follow, 64014 bytes in all; a
  // truncated snapshot reads as empty.
  if (data.size() != sizeof(head) - 1 + 64000 || data.compare(0, sizeof(head) - 1, head) != 0)
    return {};
  return std::vector<uint8_t>(data.begin() + (sizeof(head) - 1), data.end());
}

} // namespace HARNESS
