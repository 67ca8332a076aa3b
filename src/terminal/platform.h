// The real terminal behind the console, on ncurses.
//
// The model shows in the top-left 80x25 of the terminal; a smaller terminal
// shows a notice instead and the game holds still (keys stay queued) until it
// is large enough again. Waits sleep in poll() on the keyboard and a signal
// pipe, so neither a pause nor a wait for a key ever spins. Signals are acted
// on here, between the game's steps: a stop gives the terminal back first and
// a continue redraws everything; a signal that ends the program, a hang-up or
// the end of input end the game by ProgramEnd, after which RunInTerminal
// gives the terminal back (unless it is gone) and ends by that signal.
//
// RunInTerminal is the whole life of the terminal: it checks there is one the
// game can use, starts the end guard and the signal watch, opens the
// platform, runs the program on it and gives the terminal back in order
// however the program ends.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "console/platform.h"
#include "console/screen.h"
#include "terminal/curses_input.h"
#include "terminal/key_tables.h"
#include "terminal/signals.h"

namespace numbra {

// One counting step of a pause in real time. The menu pauses 3 x 200 steps
// between polls, which makes its prompt blink.
inline constexpr std::chrono::milliseconds StepDuration{1};

// The exit status when the terminal goes away under the game.
inline constexpr int LostTerminalStatus = 1;

class TerminalPlatform : public Platform {
 public:
  explicit TerminalPlatform(SignalWatch& signals) : signals_(signals) {}
  TerminalPlatform(const TerminalPlatform&) = delete;
  TerminalPlatform& operator=(const TerminalPlatform&) = delete;

  // Sets the terminal up for the game; false if ncurses cannot.
  bool Open();
  // Gives the terminal back as it was found, with the last screen left in
  // view and the cursor below it; a terminal that has gone is left alone.
  void Close();
  // The signal that ended the game, or 0.
  int EndSignal() const { return endSignal_; }

  void Show(const Screen& screen) override;
  std::optional<std::string> TakeKey() override;
  std::string WaitKey() override;
  void DiscardKeys() override;
  void Sleep(int steps) override;
  void Bell() override;

 private:
  // Acts on the signals that came since the last look.
  void HandleSignals();
  [[noreturn]] void EndBySignal(int signal);
  [[noreturn]] void EndByLostTerminal();

  // What a wait saw: the keyboard readable, the signal pipe readable.
  struct Readiness {
    bool keyboard = false;
    bool signals = false;
  };

  // The next key from the terminal, if one is there; keyboardReady when a
  // wait has just seen the keyboard readable and nothing has read it since.
  std::optional<std::string> ReadKey(bool keyboardReady);
  // Sleeps until the keyboard (if asked) or a signal needs attention, or the
  // time is up; -1 waits without end.
  Readiness WaitForEvent(int timeoutMs, bool forKeys);
  // What the keyboard side reports right now: the wanted events and any
  // hang-up.
  short KeyboardEventsNow(short wanted);
  bool TerminalHungUp();

  void Draw();
  void DrawGame();
  void DrawSizeNotice();
  void ShowCursor(CursorStyle style);
  void HideCursor();
  void SendCursorShape(CursorStyle style);
  void RestoreCursorShape();

  // Ctrl+Z, where a shell can stop the game.
  static bool IsSuspendKey(const std::string& key);
  // Reads every key already waiting into the game's own queue.
  void TakeWaitingKeys();
  void Suspend();
  void ResumeAfterStop();
  void AdoptTerminalSize();
  // Restores the terminal's own modes, cursor and shape, and puts the cursor
  // where the shell should carry on.
  void LeaveTerminal();

  SignalWatch& signals_;
  KeyTable keys_;
  TypedAhead typedAhead_;
  HeldCodes held_;
  // Keys read from the terminal before a stop, handed out before any other.
  std::deque<std::string> taken_;
  bool open_ = false;
  // Once the game is ending from here nothing more is drawn or read.
  bool ending_ = false;
  bool terminalLost_ = false;
  // The terminal is in the shell's modes and hands, given back for a stop.
  bool terminalGivenBack_ = false;
  int endSignal_ = 0;

  Screen model_;
  // The model's rows that ncurses has not been handed since they changed.
  ChangedRows rowsToDraw_ = ChangedRows::All(Screen::Rows);
  bool noticeShown_ = false;
  // What the terminal's cursor is now; nothing when not known (after a stop).
  std::optional<CursorStyle> cursorShown_;
  bool shapeChanged_ = false;
  const char* setShape_ = nullptr;
  const char* resetShape_ = nullptr;
  bool linuxCursorSizes_ = false;
};

// Sets the terminal up, runs the program on it and restores the terminal.
// Returns the exit status; 2 with one line on stderr when there is no usable
// terminal.
int RunInTerminal(const std::function<int(Platform&)>& run);

}  // namespace numbra
