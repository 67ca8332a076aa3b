#include "terminal/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "terminal/end_guard.h"

namespace numbra {
namespace {

// The signals the game answers without ending.
constexpr int AnsweredSignals[] = {SIGTSTP, SIGCONT, SIGWINCH};

// Every signal whose default action ends the process, but those that report
// a fault of the program itself (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT,
// SIGTRAP, SIGSYS), which stay with their default action and the sanitizers.
const std::vector<int>& EndSignals() {
  static const std::vector<int> signals = [] {
    std::vector<int> list = {SIGTERM, SIGHUP,    SIGINT,  SIGQUIT, SIGUSR1, SIGUSR2, SIGPIPE,
                             SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGIO};
#ifdef SIGPWR
    list.push_back(SIGPWR);
#endif
#ifdef SIGSTKFLT
    list.push_back(SIGSTKFLT);
#endif
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) list.push_back(signal);
    return list;
  }();
  return signals;
}

// One flag per signal number; set by the handler, cleared by the program.
volatile std::sig_atomic_t arrived[NSIG];
volatile std::sig_atomic_t ends[NSIG];
int wakePipe[2] = {-1, -1};
struct sigaction previous[NSIG];
bool caught[NSIG];

void NoteSignal(int signal) {
  const int savedErrno = errno;
  arrived[signal] = 1;
  // A write to a terminal that has stopped reading may never return: the
  // guard ends the process if the game cannot.
  if (ends[signal]) EndGuard::BeginEndFromSignal(signal);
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

void Catch(int signal, const struct sigaction& action) {
  arrived[signal] = 0;
  if (sigaction(signal, nullptr, &previous[signal]) != 0) return;
  caught[signal] = previous[signal].sa_handler != SIG_IGN;
  if (caught[signal] && sigaction(signal, &action, nullptr) != 0) caught[signal] = false;
}

}  // namespace

std::string SignalWatch::Start() {
  if (pipe(wakePipe) != 0) {
    return std::string("cannot make the signal pipe: ") + std::strerror(errno);
  }
  MakeNonBlocking(wakePipe[0]);
  MakeNonBlocking(wakePipe[1]);
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  // Restarting keeps the library's own reads whole; poll() wakes regardless.
  action.sa_flags = SA_RESTART;
  for (int signal : EndSignals()) {
    ends[signal] = 1;
    Catch(signal, action);
  }
  for (int signal : AnsweredSignals) Catch(signal, action);
  return "";
}

SignalWatch::~SignalWatch() {
  Restore();
  if (wakePipe[0] >= 0) close(wakePipe[0]);
  if (wakePipe[1] >= 0) close(wakePipe[1]);
  wakePipe[0] = wakePipe[1] = -1;
}

void SignalWatch::Restore() {
  for (int signal = 1; signal < NSIG; ++signal) {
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

void SignalWatch::Wake() {
  const char byte = 0;
  [[maybe_unused]] ssize_t written = write(wakePipe[1], &byte, 1);
}

int SignalWatch::EndSignal() const {
  for (int signal : EndSignals()) {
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

bool SignalWatch::InForeground() {
  const pid_t foreground = tcgetpgrp(STDIN_FILENO);
  return foreground < 0 || foreground == getpgrp();
}

bool SignalWatch::WaitForForeground() {
  while (!InForeground() && EndSignal() == 0) {
    TakeContinue();
    (void)raise(SIGTTOU);
    // Not stopped: nothing will hand the terminal over.
    if (!TakeContinue()) break;
  }
  return EndSignal() == 0;
}

void SignalWatch::HoldKeyboardSignals() {
  sigset_t keyboard;
  sigemptyset(&keyboard);
  for (int signal : {SIGINT, SIGQUIT, SIGTSTP}) sigaddset(&keyboard, signal);
  sigprocmask(SIG_BLOCK, &keyboard, nullptr);
}

void SignalWatch::StopProcess() {
  struct sigaction ours {};
  sigaction(SIGTSTP, nullptr, &ours);
  (void)signal(SIGTSTP, SIG_DFL);
  (void)raise(SIGTSTP);
  // Running again: SIGCONT has come, and is noted for the redraw.
  sigaction(SIGTSTP, &ours, nullptr);
}

void SignalWatch::DieBy(int signal) {
  Restore();
  (void)std::signal(signal, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  (void)raise(signal);
  // Only reached if the signal could not end the process.
  std::_Exit(128 + signal);
}

bool ProcessCanBeStopped() {
  // The group of a session's leader is orphaned: its only way out of the
  // session is the leader's parent, which is outside it. Any other group was
  // put there by a shell with job control, or belongs to one that has it.
  return getpgrp() != getsid(0);
}

}  // namespace numbra
