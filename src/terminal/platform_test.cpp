/*
 * Forks a child with /dev/null as its input and output, calls RunInTerminal there, and checks the
 * exit status and the message collected through a pipe.
 */
#include "terminal/platform.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace numbra {
namespace {

struct Refusal {
  int status = 0;
  std::string said;
};

// RunInTerminal in a child whose standard input and output are no terminal.
Refusal RunWithoutATerminal() {
  int said[2];
  if (pipe(said) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    setsid();
    const int nowhere = open("/dev/null", O_RDWR);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO}) dup2(nowhere, fd);
    dup2(said[1], STDERR_FILENO);
    // 99 would come back as the status if the callback ran after all.
    const int status = RunInTerminal([](Platform&) { return 99; });
    // Skips the exit handlers and stdio buffers inherited from the test process.
    _exit(status);
  }
  // While the parent holds this write end, the read loop below never reaches end of file.
  close(said[1]);
  Refusal refusal;
  char buffer[256];
  for (ssize_t n; (n = read(said[0], buffer, sizeof buffer)) > 0;) refusal.said.append(buffer, n);
  close(said[0]);
  int status = 0;
  waitpid(child, &status, 0);
  refusal.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return refusal;
}

TEST(RunInTerminal, WithoutATerminalTheGameDoesNotStart) {
  const Refusal refusal = RunWithoutATerminal();
  EXPECT_EQ(refusal.status, 2);
  EXPECT_EQ(refusal.said, "numbra: needs a terminal: standard input and output must both be one\n");
}

}  // namespace
}  // namespace numbra
