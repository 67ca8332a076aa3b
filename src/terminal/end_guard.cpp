#include "terminal/end_guard.h"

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

// The orderly end has hung: end without it.
[[noreturn]] void EndNow() {
  // A terminal the shell has taken back (the game stopped, or sent to the
  // background) is the shell's now, in its modes: touching it would only
  // stop the process.
  if (SignalWatch::InForeground()) {
    tcflush(STDIN_FILENO, TCIFLUSH);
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
