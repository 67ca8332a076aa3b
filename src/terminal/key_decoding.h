// Stage one of the key reading: the codes getch() delivers become key texts,
// one code at a time. Control sequences and strings ncurses did not know, and
// characters beyond ASCII, are read on after their introducer and dropped
// whole: left as they are, their bytes would reach the game as Esc and typed
// characters (the digits of ESC [ 1 5 ; 2 ~ would even choose a game at the
// menu, a title string ending in "0" would end the program there). Kept apart
// from curses, so that any stream of codes decodes the same way and the fuzz
// targets can drive it.
//
// Recognised after an Esc: CSI (ESC [ parameters intermediates final), SS3
// with or without parameters (ESC O x, ESC O 1 ; 5 P), the Linux console's
// ESC [ [ x, the mouse report ESC [ M and three bytes (sent only while mouse
// tracking is on, which the game never asks for, but an earlier program may
// have left on), and the control strings OSC, DCS, APC, PM and SOS (ESC ],
// ESC P, ESC _, ESC ^, ESC X), which end at BEL, ESC \ or the 8-bit ST.
// The same sequences open with the 8-bit C1 introducers (0x9B, 0x8F, 0x9D,
// 0x90, 0x9F, 0x9E, 0x98). A UTF-8 lead byte (0xC2 to 0xF4) opens its
// character, whose continuation bytes (0x80 to 0xBF) are no C1 controls.
#pragma once

#include <optional>
#include <string>

#include "terminal/key_tables.h"

namespace numbra {

// Where the decoding reads its codes: getch() on the terminal.
class KeyCodes {
 public:
  // What a read gives when no code came in time (getch()'s ERR).
  static constexpr int None = -1;
  // How long a read waits: not at all, for the rest of a sequence (the
  // escape delay), or for the next byte of a control string (a second).
  enum class Wait { Now, EscapeDelay, StringGap };

  virtual ~KeyCodes() = default;
  // The next code, or None if nothing came within the wait.
  virtual int Read(Wait wait) = 0;
  // Puts a code back, to be read next (ungetch()).
  virtual void PutBack(int code) = 0;
};

// One sequence or control string being read, a code at a time.
class EscapeSequence {
 public:
  enum class Step { More, Complete, NotASequence };

  // The sequence an Esc opens; fed the bytes after the Esc.
  EscapeSequence() = default;
  // The sequence a byte beyond ASCII opens (a C1 introducer or a UTF-8 lead
  // byte), fed the bytes after it; nothing for any other byte.
  static std::optional<EscapeSequence> OpenedBy(int byte);

  // Feeds the next code from getch(). A code beyond a byte (a key ncurses
  // decoded) ends a sequence, except in a mouse report or a string, whose
  // bytes ncurses may take for keys of their own (DEL for Backspace).
  Step Feed(int byte);
  // True while a control string is being read: its bytes may come slowly (a
  // terminal's reply, a paste), so the wait for the next one is longer. A
  // string has no length bound: a clipboard reply may run to megabytes, and
  // any bound would type the rest of it as keys. Its bytes are counted
  // nowhere and kept nowhere; a pause of the string gap ends it.
  bool InString() const { return state_ == State::String || state_ == State::StringEscape; }

 private:
  enum class State {
    Start,
    CsiFirst,
    Csi,
    CsiIntermediate,
    SingleShift,
    SingleShiftParameters,
    LinuxFunction,
    MouseReport,
    String,
    StringEscape,
    Utf8
  };
  explicit EscapeSequence(State state, int bytesLeft = 0) : state_(state), bytesLeft_(bytesLeft) {}
  Step FeedString(int byte);

  State state_ = State::Start;
  // Bytes still to come of a mouse report or a UTF-8 character.
  int bytesLeft_ = 0;
};

// The key text of a code just read, or nothing: for a code that gives no key
// of the game's, and for an Esc or a byte beyond ASCII that began a sequence
// ncurses did not know, which is then read from the codes and dropped.
std::optional<std::string> DecodeKey(int code, KeyCodes& codes, const KeyTable& table);

}  // namespace numbra
