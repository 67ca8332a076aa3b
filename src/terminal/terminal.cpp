#include "terminal/terminal.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "console/program_end.h"
#include "terminal/terminal_end_guard.h"
#include "terminal/terminal_platform.h"
#include "terminal/terminal_signals.h"
#include "terminal/terminal_terminfo.h"
#include "terminal/terminal_visible_text.h"

namespace numbra {
namespace {

constexpr int NoTerminalStatus = 2;

int RefuseToStart(const std::string& why) {
  std::fprintf(stderr, "numbra: %s\n", VisibleText(why).c_str());
  return NoTerminalStatus;
}

}  // namespace

int RunInTerminal(const std::function<int(Platform&)>& run) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    return RefuseToStart("needs a terminal: standard input and output must both be one");
  }
  if (const std::string problem = TerminalTypeProblem(); !problem.empty()) {
    return RefuseToStart(problem);
  }
  termios shellModes{};
  if (tcgetattr(STDIN_FILENO, &shellModes) != 0) {
    return RefuseToStart(std::string("cannot read the terminal's modes: ") + std::strerror(errno));
  }
  EndGuard guard;
  if (const std::string problem = guard.Start(shellModes); !problem.empty()) {
    return RefuseToStart(problem);
  }
  // Caught before ncurses starts, so it leaves these signals to us.
  SignalWatch signals;
  if (const std::string problem = signals.Start(); !problem.empty()) return RefuseToStart(problem);
  TerminalPlatform terminal(signals);
  errno = 0;
  if (!terminal.Open()) {
    // newterm() leaves the terminal as it found it when it fails.
    return RefuseToStart(std::string("cannot set up the terminal") +
                         (errno != 0 ? std::string(": ") + std::strerror(errno) : ""));
  }
  int status = 0;
  try {
    status = run(terminal);
  } catch (const ProgramEnd& end) {
    status = end.status;
  } catch (...) {
    terminal.Close();
    throw;
  }
  guard.BeginEnd(status);
  terminal.Close();
  // A signal that ended the game, or one that came while it was ending (a
  // hang-up right after the terminal was seen gone): end by it, as a shell
  // expects.
  const int signal = terminal.EndSignal() != 0 ? terminal.EndSignal() : signals.EndSignal();
  if (signal != 0) signals.DieBy(signal);
  guard.Done();
  return status;
}

}  // namespace numbra
