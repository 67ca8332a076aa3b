// The signals the terminal answers, caught as flags, and whether a shell's
// job control can stop the game.
//
// The handlers only note which signal came and write one byte to a pipe, so a
// wait can sleep in poll() and still wake at once; everything else (giving the
// terminal back, stopping, redrawing) happens on the program's own thread.
#pragma once

#include <csignal>
#include <string>

namespace numbra {

class SignalWatch {
 public:
  SignalWatch() = default;
  // Catches the signals below, except any the program was started with
  // ignored (as under nohup), which stay ignored. Empty if that worked, else
  // what failed and why.
  std::string Start();
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // The read end of the wake-up pipe; readable once a signal has come.
  int WakeFd() const;
  // Empties the wake-up pipe; flags already noted stay until taken.
  void DrainWake();
  // Makes the wake-up pipe readable again, for flags still to be acted on.
  void Wake();

  // A signal that ends the game, if one has come, else 0: SIGTERM, SIGHUP,
  // SIGINT, SIGQUIT and every other whose default would end the process
  // (SIGUSR1, SIGPIPE, SIGALRM, the real-time signals, ...), but the faults.
  int EndSignal() const;
  // Each true once per arrival of SIGTSTP, SIGCONT, SIGWINCH.
  bool TakeStop();
  bool TakeContinue();
  bool TakeResize();

  // From the end on, the keyboard's signals (SIGINT, SIGQUIT, SIGTSTP) wait,
  // blocked, for a process that will be gone: a Ctrl+C or Ctrl+\ typed as
  // the game ends arrives as a signal once the terminal's own modes are
  // back, and must not change how it ends.
  void HoldKeyboardSignals();

  // Stops the process as the default SIGTSTP would; returns once continued.
  void StopProcess();

  // Whether the game's process group is the terminal's foreground group.
  // The terminal is that group's alone: any other that touches it (a mode
  // change, a flush, any output) is stopped by SIGTTOU. True where the
  // terminal is not the controlling terminal, whose job control cannot stop
  // the game.
  static bool InForeground();
  // Waits, stopped as a job that wants the terminal (SIGTTOU), until the
  // game's group is in the foreground, as after the shell's bg or a start
  // with &. False if a signal that ends the game came meanwhile: the
  // terminal is then the shell's, not to be touched again. Where nothing can
  // stop the game (SIGTTOU ignored, an orphaned group) it does not wait; the
  // kernel then lets the terminal be touched, or refuses with an error.
  bool WaitForForeground();
  // Puts every caught signal back as it was, then ends the process by the
  // given signal with its default action, so the parent sees that signal.
  [[noreturn]] void DieBy(int signal);

 private:
  void Restore();
};

// Whether a shell's job control can stop the game. A process group that
// leads its own session (the game started directly by ssh, by tmux as a
// pane's command, or by setsid) has no shell above it to take the terminal
// and to continue it later: the kernel throws the stop of SIGTSTP away.
// Giving the terminal back for such a stop would only leave it in its normal
// mode under a game that goes on running.
bool ProcessCanBeStopped();

}  // namespace numbra
