// The monkey: runs the suite's programs headless on seeded random scripts (keys, typing, the mouse
// inside and off the screen, buttons, waits, and now and then a disk or printer fault), in both
// display modes, with and without a mouse, and reports every run that crashes, trips a sanitizer,
// stops with a run-time error, ends with an exit code the program never gives, or does not end
// within its budget. A failing run leaves its script and a note of how to replay it; the same seed
// makes the same run.
//
//   monkey [--program=NAME:CODE,CODE...]... [--runs=N] [--events=N] [--seed=S] [--jobs=J]
//          [--budget=SECONDS] [--out=DIR]
//
// Without --program, every program of the list the build gives (QB_MONKEY_PROGRAMS) is run. Run
// r of a program uses the seed S + r; --seed=that --runs=1 replays it.
#include "harness.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct PROGRAM {
  std::string NAME;
  std::vector<int> CODES; // the exit codes it gives, besides 124 for a script used up
};

struct SETTINGS {
  std::vector<PROGRAM> PROGRAMS;
  int RUNS = 100, EVENTS = 300, JOBS = 2;
  uint64_t SEED = 1;
  double BUDGET = 30; // wall seconds a run may take
  std::string OUT = "monkey-out";
};

// A small generator of our own, so that a seed means the same script on every machine.
struct RANDOM {
  uint64_t S;
  explicit RANDOM(uint64_t seed) : S(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  uint32_t NEXT() {
    S ^= S << 13;
    S ^= S >> 7;
    S ^= S << 17;
    return uint32_t(S >> 16);
  }
  int BELOW(int n) { return int(NEXT() % uint32_t(n)); }
  int BETWEEN(int a, int b) { return a + BELOW(b - a + 1); }
  bool CHANCE(int percent) { return BELOW(100) < percent; }
};

struct RUNPLAN {
  std::string SCRIPT;
  std::vector<std::string> OPTIONS;
};

const char *KEYNAMES[] = {"UP",   "DOWN", "LEFT", "RIGHT", "ENTER", "ESC",       "PGUP",
                          "PGDN", "HOME", "END",  "SPACE", "TAB",   "BACKSPACE", "DEL"};
const char *WORDS[] = {"JAPAN", "FRANCE", "HELP", "QUIT", "HINT", "SAM",   "COMPUTER",
                       "RADIO", "Y",      "N",    "7",    "16",   "Texas", "look around"};

// The script of one run: EVENTS input events, with the other commands among them.
RUNPLAN PLAN(uint64_t seed, int events) {
  RANDOM r(seed);
  RUNPLAN p;
  p.OPTIONS.push_back(r.CHANCE(50) ? "--display=ega" : "--display=cga");
  p.OPTIONS.push_back(r.CHANCE(50) ? "--mouse=yes" : "--mouse=no");
  std::ostringstream s;
  if (r.CHANCE(5)) s << (r.CHANCE(50) ? "disk eject\n" : "disk protect\n");
  for (int n = 0; n < events;) {
    int k = r.BELOW(100);
    if (k < 30) {
      // The keys that move through the programs most.
      static const char *common[] = {"ENTER", "ESC", "UP", "DOWN", "LEFT", "RIGHT"};
      int times = r.CHANCE(15) ? r.BETWEEN(2, 12) : 1;
      s << "key " << common[r.BELOW(6)];
      if (times > 1) s << " x" << times;
      s << "\n";
      n += times;
    } else if (k < 40) {
      s << "key " << KEYNAMES[r.BELOW(14)] << "\n";
      n++;
    } else if (k < 50) {
      char c = r.CHANCE(50) ? char('a' + r.BELOW(26)) : char('A' + r.BELOW(26));
      s << "key " << c << "\n";
      n++;
    } else if (k < 55) {
      s << "key " << char('0' + r.BELOW(10)) << "\n";
      n++;
    } else if (k < 58) {
      s << "key ?\n";
      n++;
    } else if (k < 61) {
      s << "key F" << r.BETWEEN(1, 10) << "\n";
      n++;
    } else if (k < 66) {
      std::string w = WORDS[r.BELOW(14)];
      s << "type " << w << "\n";
      n += int(w.size());
    } else if (k < 76) {
      // Mostly on the screen, sometimes off it: the driver keeps the pointer at the edge.
      bool off = r.CHANCE(15);
      int x = off ? r.BETWEEN(-60, 380) : r.BETWEEN(0, 319);
      int y = off ? r.BETWEEN(-60, 260) : r.BETWEEN(0, 199);
      s << "mouse " << x << " " << y << "\n";
      n++;
    } else if (k < 84) {
      s << "click " << (r.CHANCE(60) ? "left" : "right") << "\n";
      n += 2;
    } else if (k < 87) {
      static const char *buttons[] = {"left", "right", "both"};
      s << (r.CHANCE(50) ? "press " : "release ") << buttons[r.BELOW(3)] << "\n";
      n++;
    } else if (k < 94) {
      s << "wait " << (r.CHANCE(80) ? r.BETWEEN(1, 300) : r.BETWEEN(300, 4000)) << "\n";
    } else if (k < 96) {
      static const char *disk[] = {"eject", "insert", "protect", "unprotect"};
      s << "disk " << disk[r.BELOW(4)] << "\n";
    } else if (k < 98) {
      s << "printer " << (r.CHANCE(50) ? "offline" : "online") << "\n";
    } else if (k < 99) {
      s << "typeahead " << (r.CHANCE(50) ? "ENTER" : "ESC") << "\n";
    } else {
      s << "snap s" << n << "\n";
    }
  }
  // Now and then the faults are mended at the end, so that the program can go on.
  if (r.CHANCE(50)) s << "disk insert\ndisk unprotect\nprinter online\nkey ENTER\n";
  p.SCRIPT = s.str();
  return p;
}

struct RUNNING {
  pid_t PID;
  std::string PROGRAM;
  uint64_t SEED;
  RUNPLAN PLAN;
  std::string DIR;
  std::chrono::steady_clock::time_point START;
  bool KILLED = false;
};

std::string READ(const std::string &path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// A work folder holding the disk: the programs and their data files.
void MAKEDISK(const std::string &dir) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (auto &e : fs::directory_iterator(QB_DISK_DIR))
    if (e.is_regular_file()) fs::copy_file(e.path(), dir + "/" + e.path().filename().string());
}

// What a run leaves behind, so that the next one in the folder starts afresh.
void CLEAN(const std::string &dir) {
  for (auto &e : fs::directory_iterator(dir)) {
    std::string n = e.path().filename().string(), ext = e.path().extension().string();
    if (ext == ".pgm" || ext == ".png" || n == "LPT1.PRN" || n == "sound.log" ||
        n == "stderr.txt" || n == "monkey.script")
      fs::remove(e.path());
  }
}

pid_t START(const RUNNING &r) {
  std::vector<std::string> args = {r.DIR + "/" + r.PROGRAM,
                                   "--headless",
                                   "--script=" + r.DIR + "/monkey.script",
                                   "--snap-dir=" + r.DIR,
                                   "--sound-log=" + r.DIR + "/sound.log",
                                   "--printer=" + r.DIR + "/LPT1.PRN"};
  for (auto &o : r.PLAN.OPTIONS) args.push_back(o);
  {
    std::ofstream s(r.DIR + "/monkey.script");
    s << r.PLAN.SCRIPT;
  }
  // What the monkey has printed but not yet written would be written again by the child.
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    if (chdir(r.DIR.c_str()) != 0) _exit(200);
    HARNESS::OWNSETTINGS(r.DIR);
    if (!std::freopen("stderr.txt", "w", stderr) || !std::freopen("/dev/null", "w", stdout))
      _exit(202);
    std::vector<char *> argv;
    for (auto &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(201);
  }
  if (pid > 0) setpgid(pid, pid); // either side may come first
  return pid;
}

// The fault of a finished run, or empty.
std::string FAULT(const RUNNING &r, int status, const PROGRAM &p) {
  std::string err = READ(r.DIR + "/stderr.txt");
  if (r.KILLED) return "did not end within its budget";
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  if (err.find("Sanitizer") != std::string::npos || err.find("runtime error:") != std::string::npos)
    return "tripped a sanitizer";
  // The Guide's error numbers 2 to 5 are also its launch codes: the error line tells them apart.
  if (err.find("Runtime error ") != std::string::npos) return "ended with a run-time error";
  int code = WEXITSTATUS(status);
  if (code == 124) return "";
  for (int c : p.CODES)
    if (code == c) return "";
  return "exit code " + std::to_string(code);
}

void REPORT(const RUNNING &r, const std::string &fault, const std::string &out) {
  std::string base = out + "/fail-" + r.PROGRAM + "-" + std::to_string(r.SEED);
  {
    std::ofstream s(base + ".script");
    s << r.PLAN.SCRIPT;
  }
  std::string options;
  for (auto &o : r.PLAN.OPTIONS) options += " " + o;
  std::string err = READ(r.DIR + "/stderr.txt");
  if (err.size() > 4000) err = err.substr(0, 4000);
  std::ofstream n(base + ".txt");
  n << r.PROGRAM << " seed " << r.SEED << ": " << fault << "\nreplay: cd " << QB_DISK_DIR
    << " && ./" << r.PROGRAM << " --headless" << options
    << " --script=" << fs::absolute(base + ".script").string() << "\nstderr:\n"
    << err;
  std::printf("FAULT %s seed %llu: %s (%s.txt)\n", r.PROGRAM.c_str(), (unsigned long long)r.SEED,
              fault.c_str(), base.c_str());
}

bool PARSE(int argc, char **argv, SETTINGS &s) {
  auto value = [](const char *a, const char *name, std::string &v) {
    size_t n = std::strlen(name);
    if (std::strncmp(a, name, n) != 0) return false;
    v = a + n;
    return true;
  };
  auto program = [](const std::string &spec, PROGRAM &p) {
    size_t colon = spec.find(':');
    p.NAME = spec.substr(0, colon);
    if (colon == std::string::npos) return !p.NAME.empty();
    std::istringstream in(spec.substr(colon + 1));
    for (std::string c; std::getline(in, c, ',');) p.CODES.push_back(std::atoi(c.c_str()));
    return !p.NAME.empty();
  };
  for (int i = 1; i < argc; i++) {
    std::string v;
    PROGRAM p;
    if (value(argv[i], "--program=", v) && program(v, p))
      s.PROGRAMS.push_back(p);
    else if (value(argv[i], "--runs=", v))
      s.RUNS = std::atoi(v.c_str());
    else if (value(argv[i], "--events=", v))
      s.EVENTS = std::atoi(v.c_str());
    else if (value(argv[i], "--seed=", v))
      s.SEED = std::strtoull(v.c_str(), nullptr, 10);
    else if (value(argv[i], "--jobs=", v))
      s.JOBS = std::atoi(v.c_str());
    else if (value(argv[i], "--budget=", v))
      s.BUDGET = std::atof(v.c_str());
    else if (value(argv[i], "--out=", v))
      s.OUT = v;
    else
      return false;
  }
  if (s.PROGRAMS.empty()) {
    std::istringstream in(QB_MONKEY_PROGRAMS);
    for (std::string spec; in >> spec;) {
      PROGRAM p;
      if (program(spec, p)) s.PROGRAMS.push_back(p);
    }
  }
  return s.RUNS > 0 && s.EVENTS > 0 && s.JOBS > 0 && s.BUDGET > 0 && !s.PROGRAMS.empty();
}

} // namespace

int main(int argc, char **argv) {
  SETTINGS s;
  if (!PARSE(argc, argv, s)) {
    std::fprintf(stderr, "usage: monkey [--program=NAME:CODE,CODE...]... [--runs=N] [--events=N] "
                         "[--seed=S] [--jobs=J] [--budget=SECONDS] [--out=DIR]\n");
    return 64;
  }
  fs::create_directories(s.OUT);
  // A run starts in its work folder: the paths it is given must not depend on where it stands.
  s.OUT = fs::absolute(s.OUT).lexically_normal().string();
  std::vector<std::string> dirs;
  for (int j = 0; j < s.JOBS; j++) {
    dirs.push_back(s.OUT + "/work" + std::to_string(j));
    MAKEDISK(dirs.back());
  }
  std::vector<bool> busy(size_t(s.JOBS), false);
  std::map<pid_t, std::pair<RUNNING, int>> running; // the run and its folder's number
  std::map<std::string, PROGRAM> programs;
  std::vector<std::pair<std::string, uint64_t>> queue;
  for (auto &p : s.PROGRAMS) {
    programs[p.NAME] = p;
    for (int r = 0; r < s.RUNS; r++) queue.push_back({p.NAME, s.SEED + uint64_t(r)});
  }
  size_t next = 0;
  int faults = 0, runs = 0;
  long events = 0;
  std::map<int, int> codes;
  auto began = std::chrono::steady_clock::now();
  while (next < queue.size() || !running.empty()) {
    for (int j = 0; j < s.JOBS && next < queue.size(); j++) {
      if (busy[size_t(j)]) continue;
      RUNNING r;
      r.PROGRAM = queue[next].first;
      r.SEED = queue[next].second;
      r.PLAN = PLAN(r.SEED, s.EVENTS);
      r.DIR = dirs[size_t(j)];
      CLEAN(r.DIR);
      r.START = std::chrono::steady_clock::now();
      r.PID = START(r);
      busy[size_t(j)] = true;
      running[r.PID] = {r, j};
      next++;
    }
    int status = 0;
    pid_t done = waitpid(-1, &status, WNOHANG);
    if (done > 0 && running.count(done)) {
      auto [r, j] = running[done];
      running.erase(done);
      busy[size_t(j)] = false;
      runs++;
      events += s.EVENTS;
      codes[WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)]++;
      std::string fault = FAULT(r, status, programs[r.PROGRAM]);
      if (!fault.empty()) {
        faults++;
        REPORT(r, fault, s.OUT);
      }
      continue;
    }
    auto now = std::chrono::steady_clock::now();
    for (auto &[pid, rj] : running) {
      RUNNING &r = rj.first;
      if (!r.KILLED && std::chrono::duration<double>(now - r.START).count() > s.BUDGET) {
        kill(-pid, SIGKILL);
        r.KILLED = true;
      }
    }
    usleep(1000);
  }
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("%d runs of %d events (%ld events) over %zu program(s) in %.1f s: %d fault(s); "
              "exit codes:",
              runs, s.EVENTS, events, s.PROGRAMS.size(), wall, faults);
  for (auto &[c, n] : codes) std::printf(" %d x%d", c, n);
  std::printf("\n");
  if (faults == 0)
    for (auto &d : dirs) fs::remove_all(d);
  return faults ? 1 : 0;
}
