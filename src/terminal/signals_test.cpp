/*
 * Raises real signals and checks the flags, the wake-up pipe, the restored actions and how the
 * process ends. Flags and pipe are process-wide, so each watch must be destroyed before the next
 * one starts. Cases that block signals, die or change session run in a forked child and report
 * through its wait status.
 */
#include "terminal/signals.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace numbra {
namespace {

bool Readable(int fd) {
  pollfd watched = {fd, POLLIN, 0};
  return poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN) != 0;
}

TEST(SignalWatch, NotesEachSignalAndWakesTheWait) {
  SignalWatch signals;
  ASSERT_EQ(signals.Start(), "");
  EXPECT_EQ(signals.EndSignal(), 0);
  ASSERT_EQ(std::raise(SIGWINCH), 0);
  EXPECT_TRUE(Readable(signals.WakeFd()));
  signals.DrainWake();
  EXPECT_FALSE(Readable(signals.WakeFd()));
  EXPECT_TRUE(signals.TakeResize());
  // The first take cleared the flag; draining the pipe had left it set.
  EXPECT_FALSE(signals.TakeResize());
  // An end is noted until the program acts on it.
  ASSERT_EQ(std::raise(SIGUSR1), 0);
  EXPECT_TRUE(Readable(signals.WakeFd()));
  EXPECT_EQ(signals.EndSignal(), SIGUSR1);
  EXPECT_EQ(signals.EndSignal(), SIGUSR1);
}

TEST(SignalWatch, PutsTheSignalsBackAsTheyWere) {
  struct sigaction before {};
  sigaction(SIGUSR2, nullptr, &before);
  {
    // The inner scope makes the destructor restore the actions before they are read again.
    SignalWatch signals;
    ASSERT_EQ(signals.Start(), "");
  }
  struct sigaction after {};
  sigaction(SIGUSR2, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

// The status of a child process that runs the function.
template <typename Function>
int StatusOfChild(Function function) {
  const pid_t child = fork();
  if (child == 0) {
    function();
    // _exit() skips the exit handlers and stdio buffers inherited from the parent.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

TEST(SignalWatch, KeyboardSignalsHeldAtTheEndChangeNothing) {
  const int status = StatusOfChild([] {
    SignalWatch signals;
    if (!signals.Start().empty()) _exit(1);
    signals.HoldKeyboardSignals();
    for (int signal : {SIGINT, SIGQUIT, SIGTSTP}) (void)std::raise(signal);
    // Blocked signals stay pending, so no handler has set a flag, and the destructor's restored
    // actions cannot fire either.
    if (signals.EndSignal() != 0) _exit(2);
  });
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(SignalWatch, EndsByTheSignalItIsGiven) {
  const int status = StatusOfChild([] {
    SignalWatch signals;
    if (!signals.Start().empty()) _exit(1);
    signals.DieBy(SIGTERM);
  });
  // Had raise() returned, DieBy would exit with 128 + 15 = 143, and this would fail.
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

TEST(SignalWatch, WithoutAControllingTerminalTheGameIsInTheForeground) {
  // The tests run without one; nothing there can stop the game for it.
  const int status = StatusOfChild([] {
    // The new session has no controlling terminal, so tcgetpgrp() gives -1, which InForeground()
    // takes as true.
    if (setsid() < 0) _exit(1);
    SignalWatch signals;
    if (!signals.Start().empty()) _exit(1);
    if (!SignalWatch::InForeground() || !signals.WaitForForeground()) _exit(2);
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace numbra
