#include "terminal/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

namespace numbra {
namespace {

constexpr std::array CaughtSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH};
constexpr std::array EndSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

// One flag per signal number; set by the handler, cleared by the program.
volatile std::sig_atomic_t arrived[NSIG];
int wakePipe[2] = {-1, -1};
struct sigaction previous[NSIG];
bool caught[NSIG];

void NoteSignal(int signal) {
  const int savedErrno = errno;
  arrived[signal] = 1;
  const char byte = 0;
  // A full pipe already holds a wake-up, so a failed write loses nothing.
  [[maybe_unused]] ssize_t written = write(wakePipe[1], &byte, 1);
  errno = savedErrno;
}

bool Take(int signal) {
  if (!arrived[signal]) return false;
  arrived[signal] = 0;
  return true;
}

void MakeNonBlocking(int fd) {
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  fcntl(fd, F_SETFD, FD_CLOEXEC);
}

}  // namespace

SignalWatch::SignalWatch() {
  if (pipe(wakePipe) != 0) std::abort();
  MakeNonBlocking(wakePipe[0]);
  MakeNonBlocking(wakePipe[1]);
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  // Restarting keeps the library's own reads whole; poll() wakes regardless.
  action.sa_flags = SA_RESTART;
  for (int signal : CaughtSignals) {
    arrived[signal] = 0;
    sigaction(signal, nullptr, &previous[signal]);
    caught[signal] = previous[signal].sa_handler != SIG_IGN;
    if (caught[signal]) sigaction(signal, &action, nullptr);
  }
}

SignalWatch::~SignalWatch() {
  Restore();
  close(wakePipe[0]);
  close(wakePipe[1]);
  wakePipe[0] = wakePipe[1] = -1;
}

void SignalWatch::Restore() {
  for (int signal : CaughtSignals) {
    if (caught[signal]) sigaction(signal, &previous[signal], nullptr);
    caught[signal] = false;
  }
}

int SignalWatch::WakeFd() const {
  return wakePipe[0];
}

void SignalWatch::DrainWake() {
  char buffer[64];
  while (read(wakePipe[0], buffer, sizeof buffer) > 0) {
  }
}

int SignalWatch::EndSignal() const {
  for (int signal : EndSignals) {
    if (arrived[signal]) return signal;
  }
  return 0;
}

bool SignalWatch::TakeStop() {
  return Take(SIGTSTP);
}
bool SignalWatch::TakeContinue() {
  return Take(SIGCONT);
}
bool SignalWatch::TakeResize() {
  return Take(SIGWINCH);
}

void SignalWatch::StopProcess() {
  struct sigaction ours {};
  sigaction(SIGTSTP, nullptr, &ours);
  signal(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);
  // Running again: SIGCONT has come, and is noted for the redraw.
  sigaction(SIGTSTP, &ours, nullptr);
}

void SignalWatch::DieBy(int signal) {
  Restore();
  std::signal(signal, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
  // Only reached if the signal could not end the process.
  std::_Exit(128 + signal);
}

}  // namespace numbra
