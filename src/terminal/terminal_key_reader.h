// How the codes getch() delivers become key texts: one code at a time, with
// the control sequences ncurses did not know read on and dropped whole. Kept
// apart from curses so that any stream of codes can be decoded the same way.
#pragma once

#include <optional>
#include <string>

#include "terminal/terminal_keys.h"

namespace numbra {

// Where the decoding reads its codes: getch() on the terminal.
class KeyCodes {
 public:
  // What a read gives when no code came in time (getch()'s ERR).
  static constexpr int None = -1;
  // How long a read waits: not at all, or for the rest of a sequence.
  enum class Wait { Now, EscapeDelay };

  virtual ~KeyCodes() = default;
  // The next code, or None if nothing came within the wait.
  virtual int Read(Wait wait) = 0;
  // Puts a code back, to be read next (ungetch()).
  virtual void PutBack(int code) = 0;
};

// The key text of a code just read, or nothing: for a code that gives no key
// of the game's, and for an Esc that began a sequence ncurses did not know,
// which is then read from the codes and dropped.
std::optional<std::string> DecodeKey(int code, KeyCodes& codes, const KeyTable& table);

}  // namespace numbra
