// Where a headless run's script comes from: a file, or a pipe as the shell hands one
// (--script=/dev/stdin, --script=<(...)); a folder or a file that cannot be read is refused.
#include "harness.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(ScriptFile, AScriptIsReadFromAPipe) {
  std::string dir = HARNESS::WORKFOLDER("scriptpipe");
  std::string fifo = dir + "/script.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    int fd = open(fifo.c_str(), O_WRONLY);
    const char script[] = "key q\n";
    _exit(fd >= 0 && write(fd, script, sizeof script - 1) == sizeof script - 1 ? 0 : 1);
  }
  // The option given last is the one that counts.
  HARNESS::RUN r = HARNESS::RUNEXE(PROBE_EXE, dir, "", {"--script=" + fifo});
  int status = 0;
  waitpid(writer, &status, 0);
  EXPECT_EQ(r.EXITCODE, 7) << r.STDERR; // the probe's own ending on q
}

TEST(ScriptFile, AFolderOrAMissingFileIsRefused) {
  std::string dir = HARNESS::WORKFOLDER("scriptrefused");
  for (std::string path : {dir, dir + "/missing.script", dir + "/test.script/x"}) {
    SCOPED_TRACE(path);
    HARNESS::RUN r = HARNESS::RUNEXE(PROBE_EXE, dir, "key q\n", {"--script=" + path});
    EXPECT_EQ(r.EXITCODE, 64);
    EXPECT_NE(r.STDERR.find("cannot read script " + path), std::string::npos) << r.STDERR;
  }
}

} // namespace
