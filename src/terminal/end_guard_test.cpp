#include "terminal/end_guard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

namespace numbra {
namespace {

using Clock = std::chrono::steady_clock;

struct Ending {
  int status = 0;
  std::chrono::milliseconds took{};
};

// In a child, away from any terminal the tests were started from: the guard
// would give it the modes it was started with.
void LeaveTheTerminal() {
  setsid();
  const int nowhere = open("/dev/null", O_RDWR);
  for (int fd : {STDIN_FILENO, STDOUT_FILENO}) dup2(nowhere, fd);
}

// A child whose end hangs once begun; the guard must end it.
template <typename BeginTheEnd>
Ending HungEnd(BeginTheEnd begin) {
  const Clock::time_point started = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    LeaveTheTerminal();
    EndGuard guard;
    if (!guard.Start(termios{}).empty()) _exit(100);
    begin(guard);
    // The orderly end, stuck.
    for (;;) pause();
  }
  int status = 0;
  waitpid(child, &status, 0);
  return {status, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started)};
}

TEST(EndGuard, EndsAHungEndWithTheGamesStatus) {
  const Ending ending = HungEnd([](EndGuard& guard) { guard.BeginEnd(7); });
  ASSERT_TRUE(WIFEXITED(ending.status));
  EXPECT_EQ(WEXITSTATUS(ending.status), 7);
  // Not before the orderly end has had its time.
  EXPECT_GE(ending.took.count(), EndGraceMs);
}

TEST(EndGuard, EndsAHungEndBySignalByThatSignal) {
  const Ending ending = HungEnd([](EndGuard&) { EndGuard::BeginEndFromSignal(SIGTERM); });
  ASSERT_TRUE(WIFSIGNALED(ending.status));
  EXPECT_EQ(WTERMSIG(ending.status), SIGTERM);
}

TEST(EndGuard, LeavesAnEndThatIsDoneAlone) {
  const pid_t child = fork();
  if (child == 0) {
    LeaveTheTerminal();
    {
      EndGuard guard;
      if (!guard.Start(termios{}).empty()) _exit(100);
      guard.BeginEnd(7);
      guard.Done();
    }
    usleep(2 * EndGraceMs * 1000);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace numbra
