// How the terminal's keys become the console's key texts.
//
// ncurses turns the bytes a key sends into one code: a byte as itself, a
// special key as a KEY_ code. Which sequences are known comes from terminfo,
// and terminfo does not always say what the terminal really sends (Ctrl+Left
// under TERM=screen, Home and End under TERM=xterm inside tmux), so common
// xterm, tmux and Linux-console sequences are taught to ncurses as well: a key
// left undecoded would reach the game as Esc followed by typing.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "terminal/terminal_key_sequences.h"
#include "terminal/terminal_keypad.h"

namespace numbra {

class KeyTable {
 public:
  // The special keys every terminal's KEY_ codes stand for; no terminal needed.
  KeyTable();
  // Adds the current terminal's Ctrl+cursor keys and numeric keypad, teaches
  // ncurses the common sequences its terminfo entry lacks and has it forget
  // the mouse key, which the game never uses. Needs the screen set up.
  void LearnCurrentTerminal();

  // The key text for one code from getch(), or nothing for a code the game
  // has no key for (those are dropped, never queued).
  std::optional<std::string> TextFor(int code) const;

 private:
  void LearnKeypad(KeypadLayout layout);
  // The code taught for the key's sequences.
  int CodeFor(const TerminalKey& key);
  int UnusedCode();

  std::unordered_map<int, std::string> special_;
  int nextPrivateCode_;
};

}  // namespace numbra
