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

namespace numbra {

class KeyTable {
 public:
  // The special keys every terminal's KEY_ codes stand for; no terminal needed.
  KeyTable();
  // Adds the current terminal's Ctrl+cursor keys, teaches ncurses the common
  // sequences its terminfo entry lacks and has it forget the mouse key, which
  // the game never uses. Needs the screen set up.
  void LearnCurrentTerminal();

  // The key text for one code from getch(), or nothing for a code the game
  // has no key for (those are dropped, never queued).
  std::optional<std::string> TextFor(int code) const;

 private:
  int StandardCodeFor(const std::string& text) const;
  int UnusedCode();

  std::unordered_map<int, std::string> special_;
  int nextPrivateCode_;
};

// A control sequence that ncurses did not know, read on after its Esc so it
// can be dropped whole: left as it is, its bytes would reach the game as Esc
// and typed characters (the digits of ESC [ 1 5 ; 2 ~ would even choose a
// game at the menu). CSI sequences (ESC [ parameters final), SS3 (ESC O x),
// the Linux console's ESC [ [ x and the mouse report ESC [ M and three bytes
// (sent only while mouse tracking is on, which the game never asks for, but an
// earlier program may have left on) are recognised.
class EscapeSequence {
 public:
  enum class Step { More, Complete, NotASequence };
  // Feeds the next code from getch() after the Esc. A code beyond a byte (a
  // key ncurses decoded) ends a sequence, except in a mouse report, whose
  // bytes ncurses may take for keys of their own (DEL for Backspace).
  Step Feed(int byte);

 private:
  enum class State {
    Start,
    CsiFirst,
    Csi,
    CsiIntermediate,
    SingleShift,
    LinuxFunction,
    MouseReport
  };
  State state_ = State::Start;
  int reportBytesLeft_ = 0;
};

}  // namespace numbra
