#include "harness.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace HARNESS {

static int counter = 0;

std::string FRESHDISK(const std::string &name) {
  std::string base = std::string(QB_BINARY_DIR) + "/testruns";
  fs::create_directories(base);
  std::string dir = base + "/" + (name.empty() ? "run" : name) + "-" + std::to_string(getpid()) +
                    "-" + std::to_string(counter++);
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (auto &e : fs::directory_iterator(QB_DISK_DIR))
    if (e.is_regular_file()) fs::copy_file(e.path(), dir + "/" + e.path().filename().string());
  return dir;
}

std::string READFILE(const std::string &path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

RUN RUNIN(const std::string &dir, const std::string &program, const std::string &script,
          const std::vector<std::string> &extra) {
  return RUNEXE(dir + "/" + program, dir, script, extra);
}

RUN RUNEXE(const std::string &exe, const std::string &dir, const std::string &script,
           const std::vector<std::string> &extra) {
  RUN r;
  r.DIR = dir;
  std::string scriptpath = dir + "/test.script";
  {
    std::ofstream s(scriptpath);
    s << script;
  }
  std::vector<std::string> args = {exe, "--headless", "--script=" + scriptpath, "--snap-dir=" + dir,
                                   "--sound-log=" + dir + "/sound.log"};
  for (auto &e : extra) args.push_back(e);
  std::string errpath = dir + "/stderr.txt";
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(200);
    if (!std::freopen(errpath.c_str(), "w", stderr)) _exit(202);
    if (!std::freopen((dir + "/stdout.txt").c_str(), "w", stdout)) _exit(202);
    std::vector<char *> argv;
    for (auto &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(201);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  r.EXITCODE = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.STDERR = READFILE(errpath);
  return r;
}

RUN RUNPROGRAM(const std::string &program, const std::string &script,
               const std::vector<std::string> &extra, const std::string &name) {
  return RUNIN(FRESHDISK(name.empty() ? program : name), program, script, extra);
}

std::vector<uint8_t> READPGM(const std::string &path) {
  std::string data = READFILE(path);
  const char head[] = "P5\n320 200\n15\n";
  if (data.size() != sizeof(head) - 1 + 64000 || data.compare(0, sizeof(head) - 1, head) != 0)
    return {};
  return std::vector<uint8_t>(data.begin() + (sizeof(head) - 1), data.end());
}

} // namespace HARNESS
