#include "terminal/terminal.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "console/program_end.h"
#include "terminal/terminal_platform.h"
#include "terminal/terminal_signals.h"
#include "terminal/terminal_terminfo.h"

namespace numbra {
namespace {

constexpr int NoTerminalStatus = 2;

int RefuseToStart(const std::string& why) {
  std::fprintf(stderr, "numbra: %s\n", why.c_str());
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
  // Caught before ncurses starts, so it leaves these signals to us.
  SignalWatch signals;
  TerminalPlatform terminal(signals);
  if (!terminal.Open()) return RefuseToStart("cannot set up the terminal");
  int status = 0;
  try {
    status = run(terminal);
  } catch (const ProgramEnd& end) {
    status = end.status;
  } catch (...) {
    terminal.Close();
    throw;
  }
  terminal.Close();
  // A signal that ended the game, or one that came while it was ending (a
  // hang-up right after the terminal was seen gone): end by it, as a shell
  // expects.
  const int signal = terminal.EndSignal() != 0 ? terminal.EndSignal() : signals.EndSignal();
  if (signal != 0) signals.DieBy(signal);
  return status;
}

}  // namespace numbra
