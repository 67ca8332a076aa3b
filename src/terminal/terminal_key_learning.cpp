// The half of the key table that asks the terminal: the keys its terminfo
// entry names, its numeric keypad, and the common sequences taught to
// ncurses. Apart from the rest of the table, which needs only the KEY_
// codes, so that the key decoding links without curses.
#include <curses.h>

#include <string>

#include "terminal/terminal_key_sequences.h"
#include "terminal/terminal_keypad.h"
#include "terminal/terminal_keys.h"

namespace numbra {
namespace {

bool IsCapability(const char* value) {
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

}  // namespace

void KeyTable::LearnCurrentTerminal() {
  // The game never asks for mouse reports, yet one can come (mouse tracking
  // left on by an earlier program). ncurses would match only the first bytes
  // of the terminal's mouse key (ESC [ < on xterm) and hand the rest of the
  // report over as typing, so that a click types "0;10;5M" and the 0 ends
  // the game at the menu. Forgotten, the report is read whole and dropped
  // like any other unknown sequence.
  const char* mouse = tigetstr("kmous");
  if (IsCapability(mouse)) define_key(mouse, 0);
  for (const TerminalKey& key : TerminalKeys()) {
    if (key.capability == nullptr) continue;
    const char* sequence = tigetstr(key.capability);
    if (!IsCapability(sequence)) continue;
    const int code = key_defined(sequence);
    if (code > 0) special_.emplace(code, KeyTextOf(key));
  }
  LearnKeypad(KeypadLayoutOf(termname()));
  for (const TerminalKey& key : TerminalKeys()) {
    for (const char* sequence : key.sequences) {
      // 0: nothing bound yet; a bound sequence or a conflict is left alone.
      if (key_defined(sequence) == 0) define_key(sequence, CodeFor(key));
    }
  }
}

void KeyTable::LearnKeypad(KeypadLayout layout) {
  for (const KeypadKey& key : KeypadKeys(layout)) {
    int code = key_defined(key.sequence.c_str());
    // Below 0: the sequence begins a longer one ncurses knows; left alone.
    if (code < 0) continue;
    if (code == 0) {
      code = UnusedCode();
      define_key(key.sequence.c_str(), code);
    }
    special_.insert_or_assign(code, key.text);
  }
}

int KeyTable::CodeFor(const TerminalKey& key) {
  const std::string text = KeyTextOf(key);
  // The key's own code, unless the keypad took it over: a vt100's terminfo
  // gives F5 to F10 its keypad's sequences, so there those codes type digits,
  // and F5 as other terminals send it needs a code of its own.
  for (int code : key.codes) {
    const auto found = special_.find(code);
    if (found != special_.end() && found->second == text) return code;
  }
  // A key the terminal already numbered (a Ctrl+cursor key) keeps that number.
  for (const auto& [code, known] : special_) {
    if (known == text) return code;
  }
  const int code = UnusedCode();
  special_.emplace(code, text);
  return code;
}

int KeyTable::UnusedCode() {
  while (special_.contains(nextPrivateCode_) || has_key(nextPrivateCode_)) ++nextPrivateCode_;
  return nextPrivateCode_++;
}

}  // namespace numbra
