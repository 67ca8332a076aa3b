/*
 * Forks a program onto a new pseudo-terminal and keeps the master side, through which keys go in
 * and output comes back. The constructor makes the master non-blocking, and ReadUntil and Write
 * depend on that to see when the terminal has nothing to give or no room. Kill and Wait share
 * reaped_, so the child is collected once and its pid is not signalled afterwards.
 */
#include "pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace numbra::bench {

PseudoTerminal::PseudoTerminal(const std::vector<std::string>& argv, int rows, int columns,
                               const std::string& term) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  // Read before the fork, so a time measured from Started() includes fork and exec.
  started_ = Clock::now();
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  if (pid_ == 0) {
    setenv("TERM", term.c_str(), 1);
    unsetenv("LINES");
    unsetenv("COLUMNS");
    unsetenv("ESCDELAY");
    execv(args[0], args.data());
    // Reached only if execv fails; _exit skips the exit handlers and stdio buffers copied from the
    // parent, and Wait() then gives 127.
    _exit(127);
  }
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PseudoTerminal::~PseudoTerminal() {
  Kill();
  if (master_ >= 0) close(master_);
}

std::string PseudoTerminal::ReadUntil(Clock::time_point deadline) {
  std::string bytes;
  while (!closed_) {
    char buffer[4096];
    const ssize_t count = read(master_, buffer, sizeof buffer);
    if (count > 0) {
      bytes.append(buffer, static_cast<std::size_t>(count));
      continue;
    }
    // EIO: the program has closed the terminal's last slave descriptor.
    if (count == 0 || (count < 0 && errno == EIO)) {
      closed_ = true;
      break;
    }
    // The terminal is drained for now, so anything gathered is returned at once; the deadline
    // limits only the wait for a first byte.
    if (!bytes.empty()) break;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    pollfd waiting{master_, POLLIN, 0};
    poll(&waiting, 1, static_cast<int>(left));
  }
  return bytes;
}

void PseudoTerminal::Write(std::string_view keys) {
  while (!keys.empty()) {
    const ssize_t count = write(master_, keys.data(), keys.size());
    if (count < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      throw std::runtime_error("writing to the pseudo-terminal failed");
    }
    keys.remove_prefix(static_cast<std::size_t>(count));
  }
}

int PseudoTerminal::Wait() {
  if (reaped_) return -1;
  int status = 0;
  waitpid(pid_, &status, 0);
  reaped_ = true;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void PseudoTerminal::Kill() {
  if (reaped_ || pid_ <= 0) return;
  kill(pid_, SIGKILL);
  Wait();
}

}  // namespace numbra::bench
