#include "terminal/end_guard.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <semaphore.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "terminal/signals.h"

namespace numbra {
namespace {

// Shared with the signal handler, hence plain atomics and a semaphore, the
// one wake-up a handler may give.
sem_t wake;
std::atomic<int> endSignal{0};
std::atomic<int> endStatus{-1};
std::atomic<bool> done{false};
std::atomic<bool> running{false};
termios modes;
pthread_t guard;
// Set before the end begins, read by the guard only after: the semaphore
// orders the two.
std::string terminalReset;
std::string terminalPath;

// The game's thread, whose write to a terminal that does not read is what
// hangs. The guard breaks that write off with a signal whose handler then
// holds the thread still, so that the game neither writes nor ends while the
// guard gives the terminal back and ends it.
pthread_t gameThread;
void HoldStill(int) {
  for (;;) pause();
}

// How long the helper waits for a stalled terminal to take what gives it
// back.
constexpr unsigned HelperSeconds = 60;
// How often, and how far apart, the guard tries to write what gives the
// terminal back while the game's broken-off write lets go of the terminal.
constexpr int ResetTries = 20;
constexpr long ResetTryGapNs = 5000000L;

bool EndBegun() {
  return endSignal.load() != 0 || endStatus.load() >= 0;
}

timespec Deadline(int ms) {
  timespec at{};
  clock_gettime(CLOCK_REALTIME, &at);
  at.tv_sec += ms / 1000;
  at.tv_nsec += long(ms % 1000) * 1000000L;
  if (at.tv_nsec >= 1000000000L) {
    at.tv_sec += 1;
    at.tv_nsec -= 1000000000L;
  }
  return at;
}

// Writes what is left for the terminal from a process of its own, which
// waits for the terminal to read again, but not for ever, while the game ends
// at once. Only async-signal-safe calls: the game has other threads.
void HandOverToHelper(int terminal, std::string_view left) {
  if (fork() != 0) return;
  sigset_t none;
  sigemptyset(&none);
  for (int signal : {SIGALRM, SIGHUP, SIGTERM, SIGINT, SIGQUIT, SIGPIPE}) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigaction(signal, &fallback, nullptr);
  }
  pthread_sigmask(SIG_SETMASK, &none, nullptr);
  alarm(HelperSeconds);
  fcntl(terminal, F_SETFL, fcntl(terminal, F_GETFL) & ~O_NONBLOCK);
  while (!left.empty()) {
    const ssize_t written = write(terminal, left.data(), left.size());
    if (written <= 0) _exit(1);
    left.remove_prefix(static_cast<std::size_t>(written));
  }
  _exit(0);
}

// Whether the terminal has room for output now: one that reads, if slowly,
// soon has; one that has stopped reading has none.
bool TakesOutput(int terminal) {
  pollfd room = {terminal, POLLOUT, 0};
  return poll(&room, 1, 0) == 1 && (room.revents & POLLOUT) != 0;
}

// The game's own writes go nowhere from now on, and the one under way is
// broken off, the game's thread held still: until that write lets go, the
// kernel keeps every other write out of the terminal, and it would refill
// what a flush frees. Then a terminal that
// has stopped reading loses what the kernel still holds for it (so the last
// screen is lost), and either kind gets, after whatever it has, what ends a
// control sequence cut short and then its cursor, its keypad and plain text
// back, in writes that do not wait; what it cannot take yet is handed to a
// helper that waits for it.
void GiveTerminalBack() {
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere >= 0) {
    dup2(nowhere, STDOUT_FILENO);
    close(nowhere);
  }
  // Taken over only now: until the end is forced, the signal ends the game
  // cleanly, as the other real-time signals do.
  struct sigaction holdStill {};
  holdStill.sa_handler = HoldStill;
  sigemptyset(&holdStill.sa_mask);
  if (sigaction(SIGRTMIN, &holdStill, nullptr) == 0) pthread_kill(gameThread, SIGRTMIN);
  if (terminalPath.empty()) return;
  // A file description of its own, so that O_NONBLOCK is never the shell's.
  const int terminal = open(terminalPath.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (terminal < 0) return;
  std::string_view left = terminalReset;
  for (int tries = 0; tries < ResetTries && !left.empty(); ++tries) {
    // Only before the first byte of the reset: a flush later would cut it.
    if (left.size() == terminalReset.size() && !TakesOutput(terminal)) {
      tcflush(terminal, TCOFLUSH);
    }
    const ssize_t written = write(terminal, left.data(), left.size());
    if (written > 0) {
      left.remove_prefix(static_cast<std::size_t>(written));
    } else {
      const timespec gap = {0, ResetTryGapNs};
      nanosleep(&gap, nullptr);
    }
  }
  if (!left.empty()) HandOverToHelper(terminal, left);
  close(terminal);
}

// The orderly end has hung: end without it.
[[noreturn]] void EndNow() {
  // A terminal the shell has taken back (the game stopped, or sent to the
  // background) is the shell's now, in its modes: touching it would only
  // stop the process.
  if (SignalWatch::InForeground()) {
    tcflush(STDIN_FILENO, TCIFLUSH);
    GiveTerminalBack();
    // TCSANOW: waiting for the output to drain is what hung.
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
  }
  if (const int signal = endSignal.load()) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    kill(getpid(), signal);
    _exit(128 + signal);
  }
  _exit(endStatus.load());
}

void* Watch(void*) {
  while (sem_wait(&wake) != 0 && errno == EINTR) {
  }
  if (done.load()) return nullptr;
  const timespec deadline = Deadline(EndGraceMs);
  for (;;) {
    if (sem_timedwait(&wake, &deadline) == 0 || errno == EINTR) {
      if (done.load()) return nullptr;
      continue;
    }
    break;
  }
  if (!done.load() && EndBegun()) EndNow();
  return nullptr;
}

}  // namespace

EndGuard::~EndGuard() {
  Done();
}

std::string EndGuard::Start(const termios& shellModes) {
  modes = shellModes;
  gameThread = pthread_self();
  char path[256];
  if (ttyname_r(STDOUT_FILENO, path, sizeof path) == 0) terminalPath = path;
  if (sem_init(&wake, 0, 0) != 0)
    return std::string("cannot make a semaphore: ") + std::strerror(errno);
  // Every signal is the main thread's; the guard only waits.
  sigset_t all, previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  std::string problem;
  if (const int error = pthread_create(&guard, nullptr, Watch, nullptr); error != 0) {
    problem = std::string("cannot start a thread: ") + std::strerror(error);
    sem_destroy(&wake);
  } else {
    running = true;
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return problem;
}

void EndGuard::SetTerminalReset(std::string_view sequence) {
  terminalReset = sequence;
}

void EndGuard::BeginEnd(int status) {
  if (!running.load()) return;
  endStatus = status;
  sem_post(&wake);
}

void EndGuard::Done() {
  if (!running.exchange(false)) return;
  done = true;
  sem_post(&wake);
  pthread_join(guard, nullptr);
  sem_destroy(&wake);
}

void EndGuard::BeginEndFromSignal(int signal) {
  if (!running.load() || endSignal.load() != 0) return;
  endSignal = signal;
  sem_post(&wake);
}

}  // namespace numbra
