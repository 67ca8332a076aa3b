// A bound on how long the end can take.
//
// A terminal that stops reading (a frozen window, a stalled link, Ctrl+S
// under flow control) blocks every write to it, and giving the terminal back
// waits for its output to drain: the game would be stuck in a write, deaf to
// the signal that asked it to end. So once the end has begun (a signal that
// ends the game, or the game ending on its own) a thread of its own waits a
// short while; if the process is still there then, it throws away what was
// typed and, from a terminal that has stopped reading, the output it has not
// taken (the last screen is lost then), sends what gives the terminal back
// its cursor and keypad (without waiting: what the terminal cannot take yet,
// a helper process waits to write), puts the terminal's modes back without
// waiting for any output and ends the process as the orderly end would have. The terminal itself
// is never made non-blocking: the shell shares its file description, and the
// flag would outlive the game; that write goes through a file description of
// its own. A game out of the foreground leaves the terminal alone.
#pragma once

#include <termios.h>

#include <string>
#include <string_view>

namespace numbra {

// How long the orderly end may take before the guard ends the process.
inline constexpr int EndGraceMs = 500;

class EndGuard {
 public:
  EndGuard() = default;
  ~EndGuard();
  EndGuard(const EndGuard&) = delete;
  EndGuard& operator=(const EndGuard&) = delete;

  // Starts the guard with the terminal modes to put back; empty if it runs,
  // else what failed and why.
  std::string Start(const termios& shellModes);
  // What a forced end writes to give the terminal back (see
  // TerminalResetSequence); nothing until this is called.
  void SetTerminalReset(std::string_view sequence);
  // The game ends with this status from now on.
  void BeginEnd(int status);
  // The orderly end is done: nothing more to guard.
  void Done();

  // Called from a signal handler: the game ends by this signal from now on.
  static void BeginEndFromSignal(int signal);
};

}  // namespace numbra
