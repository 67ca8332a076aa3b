// Stage three of the key reading: the codes from ncurses. getch() and
// ungetch() on the current screen, in the input modes the game reads its keys
// in, with the escape delay it waits after an Esc, the keys typed before the
// game took the terminal, and the half of the key table that asks terminfo.
// A wait for the rest of a sequence lasts the escape delay, one for the next
// byte of a control string a second; either ends at once when a signal comes
// that ends the program, so no sequence can hold off the end.
#pragma once

#include "terminal/key_decoding.h"

namespace numbra {

class SignalWatch;

// The input modes the game reads its keys in, on the current screen: raw, so
// that Ctrl+C, Ctrl+Z and Ctrl+\ are keys of the game, not signals; no echo;
// Enter kept apart from Ctrl+J; special keys decoded; every byte as it is
// (ReadEightBitBytes); getch() never waiting. None of these mode changes
// flushes the keys typed before the game started.
void SetKeyInputModes();

// Has getch() hand over bytes beyond ASCII as they are: without it ncurses
// strips their eighth bit, so an 8-bit CSI (0x9B) would arrive as an Esc and
// the rest of its sequence as typing. The terminal's own meta mode is left
// alone (xterm's would change what Alt+key sends).
void ReadEightBitBytes();

// How long ncurses waits after an Esc for the rest of a key's sequence.
// $ESCDELAY may set it, but only within bounds: a signal cannot be acted on
// inside ncurses' own wait, so a wait of minutes (or a negative one, which
// ncurses takes as forever) would let a lone ESC [ hold off the end.
//
// The game's own wait: ncurses' default of a second makes Esc feel dead.
inline constexpr int DefaultEscapeDelayMs = 50;
inline constexpr int LongestEscapeDelayMs = 1000;

// The wait $ESCDELAY asks for (whole milliseconds, 0 to 1000), else the
// game's own; nullptr when it is not set.
int EscapeDelayFrom(const char* value);

// Keys typed before the game took the terminal. They were typed while the
// terminal was in its normal mode, which turns the Enter key's carriage
// return into a line feed: among those bytes a line feed is Enter. Once the
// game has the terminal raw, a line feed is Ctrl+J, which the line editor
// ignores.
class TypedAhead {
 public:
  // bytesWaiting: what was in the terminal's input queue at the take-over.
  explicit TypedAhead(int bytesWaiting = 0) : left_(bytesWaiting) {}

  // The code as the game should see it; every code read counts as one of
  // the bytes waiting until they are used up.
  int Translate(int code) {
    if (left_ <= 0) return code;
    --left_;
    return code == LineFeed ? CarriageReturn : code;
  }

 private:
  static constexpr int LineFeed = '\n';
  static constexpr int CarriageReturn = '\r';
  int left_;
};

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
