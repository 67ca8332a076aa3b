// The signals the terminal answers, caught as flags.
//
// The handlers only note which signal came and write one byte to a pipe, so a
// wait can sleep in poll() and still wake at once; everything else (giving the
// terminal back, stopping, redrawing) happens on the program's own thread.
#pragma once

#include <csignal>

namespace numbra {

class SignalWatch {
 public:
  // Catches the signals below, except any the program was started with
  // ignored (as under nohup), which stay ignored.
  SignalWatch();
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // The read end of the wake-up pipe; readable once a signal has come.
  int WakeFd() const;
  // Empties the wake-up pipe; flags already noted stay until taken.
  void DrainWake();

  // SIGTERM, SIGHUP, SIGINT or SIGQUIT if one has come, else 0.
  int EndSignal() const;
  // Each true once per arrival of SIGTSTP, SIGCONT, SIGWINCH.
  bool TakeStop();
  bool TakeContinue();
  bool TakeResize();

  // Stops the process as the default SIGTSTP would; returns once continued.
  void StopProcess();
  // Puts every caught signal back as it was, then ends the process by the
  // given signal with its default action, so the parent sees that signal.
  [[noreturn]] void DieBy(int signal);

 private:
  void Restore();
};

}  // namespace numbra
