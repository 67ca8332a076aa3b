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

// Whether ncurses may be holding codes of its own, which no poll of the
// keyboard shows: codes put back, and the rest of a sequence it read but
// could not match (it hands over the first byte and keeps the others). While
// it holds none, a wait on the keyboard sees every key there is.
class HeldCodes {
 public:
  bool Maybe() const { return maybe_; }
  // A read found nothing at all, or the queue was thrown away.
  void NoneHeld() { maybe_ = false; }
  // A code was put back, or a read may have left bytes behind.
  void MayBeHeld() { maybe_ = true; }

 private:
  bool maybe_ = false;
};

class CursesKeyCodes : public KeyCodes {
 public:
  // keyboard is the descriptor ncurses reads; without a signal watch the
  // waits are only bounded by time; typedAhead, if given, sees every code;
  // held, if given, follows what ncurses may be holding.
  explicit CursesKeyCodes(int keyboard, int stringGapMs = StringGapMs,
                          SignalWatch* signals = nullptr, TypedAhead* typedAhead = nullptr,
                          HeldCodes* held = nullptr)
      : keyboard_(keyboard),
        stringGapMs_(stringGapMs),
        signals_(signals),
        typedAhead_(typedAhead),
        held_(held) {}
  // Signals noticed during the reads are the caller's to act on: their
  // wake-up is given again.
  ~CursesKeyCodes() override;
  CursesKeyCodes(const CursesKeyCodes&) = delete;
  CursesKeyCodes& operator=(const CursesKeyCodes&) = delete;

  int Read(Wait wait) override;
  void PutBack(int code) override;
  // The next code when a wait has just seen the keyboard readable: getch()
  // blocks for the byte that is there instead of first asking whether one
  // is. None if the input has ended (a readable keyboard with nothing in it).
  int ReadWaiting();

 private:
  // Sleeps until the keyboard has a byte (true) or the time is up or the
  // program is to end (false).
  bool WaitForByte(int timeoutMs);
  // A code getch() gave, as the game should see it.
  int Taken(int code);

  int keyboard_;
  int stringGapMs_;
  SignalWatch* signals_;
  TypedAhead* typedAhead_;
  HeldCodes* held_;
  bool signalsSeen_ = false;
};

}  // namespace numbra
