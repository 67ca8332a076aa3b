// A program running under a pseudo-terminal of a given size, as the harness
// sees it from the terminal's side: bytes written to it are keys, bytes read
// from it are what it shows.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace numbra::bench {

using Clock = std::chrono::steady_clock;

class PseudoTerminal {
 public:
  // Starts the program (argv[0] is its path) with TERM set and LINES, COLUMNS
  // and ESCDELAY taken out of its environment. Throws std::runtime_error when
  // the pseudo-terminal cannot be made.
  PseudoTerminal(const std::vector<std::string>& argv, int rows, int columns,
                 const std::string& term);
  // Kills the program if it still runs and reaps it.
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  // What the program wrote, waiting until the deadline for the first byte; the
  // empty text when nothing came (or the program has closed the terminal).
  std::string ReadUntil(Clock::time_point deadline);
  void Write(std::string_view keys);

  pid_t Pid() const { return pid_; }
  // The moment just before the program was started.
  Clock::time_point Started() const { return started_; }
  // Whether the program has closed its side of the terminal (it ended).
  bool Closed() const { return closed_; }
  // Waits for the program to end and gives its exit status (-1 if killed).
  int Wait();
  void Kill();

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  bool closed_ = false;
  bool reaped_ = false;
  Clock::time_point started_;
};

}  // namespace numbra::bench
