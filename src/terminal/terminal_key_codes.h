// The key decoding's codes from ncurses: getch() and ungetch() on the current
// screen. A wait for the rest of a sequence lasts the escape delay, one for
// the next byte of a control string a second; either ends at once when a
// signal comes that ends the program, so no sequence can hold off the end.
#pragma once

#include "terminal/terminal_key_reader.h"
#include "terminal/terminal_typed_ahead.h"

namespace numbra {

class SignalWatch;

// How long a control string may pause between two bytes before what came of
// it is dropped and reading goes on.
inline constexpr int StringGapMs = 1000;

class CursesKeyCodes : public KeyCodes {
 public:
  // keyboard is the descriptor ncurses reads; without a signal watch the
  // waits are only bounded by time; typedAhead, if given, sees every code.
  explicit CursesKeyCodes(int keyboard, int stringGapMs = StringGapMs,
                          SignalWatch* signals = nullptr, TypedAhead* typedAhead = nullptr)
      : keyboard_(keyboard),
        stringGapMs_(stringGapMs),
        signals_(signals),
        typedAhead_(typedAhead) {}
  int Read(Wait wait) override;
  void PutBack(int code) override;

 private:
  // Sleeps until the keyboard has a byte (true) or the time is up or the
  // program is to end (false).
  bool WaitForByte(int timeoutMs);

  int keyboard_;
  int stringGapMs_;
  SignalWatch* signals_;
  TypedAhead* typedAhead_;
  bool signalsSeen_ = false;
};

}  // namespace numbra
