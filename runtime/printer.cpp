#include "runtime/printer.h"

#include "runtime/host.h"
#include "runtime/process.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace PC {

namespace HOST {
bool PRINTEROFFLINE = false;
}

namespace {

// A print job through --print-command: the command's standard input takes the job's text. The job
// ends when the program has written nothing for JOBIDLE ms, or ends. Everything the job was sent
// is kept until the command has taken it and ended well: a command that cannot be started, or
// fails, is a printer that is off line, and the next write sends the whole job again.
constexpr uint32_t JOBIDLE = 2000;
pid_t JOBPID = -1;
int JOBFD = -1;
std::string JOBTEXT;    // the job so far
bool JOBFAILED = false; // the last command failed: the next write is refused once, then resends
uint32_t LASTWRITE = 0;

// Ends the running command; true when it took the job and ended well.
bool ENDCOMMAND() {
  if (JOBFD >= 0) close(JOBFD);
  JOBFD = -1;
  int status = 0;
  bool ok = JOBPID > 0 && waitpid(JOBPID, &status, 0) == JOBPID && WIFEXITED(status) &&
            WEXITSTATUS(status) == 0;
  JOBPID = -1;
  return ok;
}

// Starts the command with a pipe to its standard input; false when it cannot be started.
bool STARTCOMMAND() {
  // A command that ends early must not end the program with SIGPIPE: its write just fails.
  std::signal(SIGPIPE, SIG_IGN);
  int in[2], status[2];
  if (pipe(in) != 0) return false;
  if (pipe2(status, O_CLOEXEC) != 0) {
    close(in[0]);
    close(in[1]);
    return false;
  }
  pid_t pid = fork();
  if (pid == 0) {
    std::signal(SIGPIPE, SIG_DFL);
    dup2(in[0], 0);
    close(in[0]);
    close(in[1]);
    int devnull = open("/dev/null", O_WRONLY);
    if (devnull >= 0) dup2(devnull, 1);
    std::vector<char *> argv;
    for (auto &a : HOST::OPT.PRINTCOMMAND) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    char failed = 1;
    ssize_t n = write(status[1], &failed, 1);
    (void)n;
    _exit(127);
  }
  close(in[0]);
  close(status[1]);
  char failed = 0;
  // The status pipe closes on a successful exec and carries a byte when the exec failed.
  bool started = pid > 0 && read(status[0], &failed, 1) == 0;
  close(status[0]);
  if (!started) {
    close(in[1]);
    if (pid > 0) waitpid(pid, nullptr, 0);
    return false;
  }
  JOBPID = pid;
  JOBFD = in[1];
  return true;
}

bool SENDALL(const std::string &text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(JOBFD, text.data() + done, text.size() - done);
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

bool COMMANDWRITE(std::string_view text) {
  HOST::PRINTERTICK();
  if (JOBFAILED) {
    // The printer message comes once for a job that failed after the program had sent it.
    JOBFAILED = false;
    return false;
  }
  if (JOBPID < 0) {
    if (!STARTCOMMAND()) return false;
    if (!JOBTEXT.empty() && !SENDALL(JOBTEXT)) {
      ENDCOMMAND();
      return false;
    }
  }
  if (!SENDALL(std::string(text))) {
    ENDCOMMAND();
    return false;
  }
  JOBTEXT += text;
  LASTWRITE = HOST::ACTIVE->MILLIS();
  return true;
}

} // namespace

namespace HOST {

void PRINTERTICK(bool end) {
  if (JOBPID < 0) return;
  if (!end && HOST::ACTIVE->MILLIS() - LASTWRITE < JOBIDLE) return;
  if (ENDCOMMAND()) {
    JOBTEXT.clear();
  } else if (end) {
    HOSTWARNING("the print command failed: the last print job did not reach the printer");
  } else {
    JOBFAILED = true;
  }
}

} // namespace HOST

bool LPTWRITE(std::string_view text) {
  if (HOST::PRINTEROFFLINE) return false;
  if (!HOST::OPT.PRINTCOMMAND.empty()) return COMMANDWRITE(text);
  FILE *f = std::fopen(HOST::OPT.PRINTER.c_str(), "ab");
  if (!f) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
}

} // namespace PC
