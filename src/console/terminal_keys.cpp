#include "console/terminal_keys.h"

#include <curses.h>

#include "console/keys.h"
#include "console/special_keys.h"
#include "console/terminal_key_sequences.h"
#include "console/terminal_keypad.h"

namespace numbra {
namespace {

// Codes ncurses gives for keys that are control keys to the console.
struct ControlKeyCode {
  int code;
  std::string text;
};
const ControlKeyCode ControlKeyCodes[] = {
    {KEY_ENTER, keys::Enter},
    {KEY_BACKSPACE, keys::Backspace},
    // Ctrl+Z, which the Linux console's terminfo names the suspend key: the
    // game takes it as the control key it is everywhere else.
    {KEY_SUSPEND, keys::Ctrl('Z')},
};

std::string TextOf(const TerminalKey& key) {
  return SpecialKeyNamed(key.name)->Text();
}

// Codes for taught keys that have no KEY_ code, well above the ones ncurses
// hands out for terminfo's extended key names.
constexpr int FirstPrivateCode = 1000;

constexpr int LastByte = 255;
constexpr int DeleteByte = 127;

bool IsCapability(const char* value) {
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

}  // namespace

KeyTable::KeyTable() : nextPrivateCode_(FirstPrivateCode) {
  for (const ControlKeyCode& key : ControlKeyCodes) special_.emplace(key.code, key.text);
  for (const TerminalKey& key : TerminalKeys()) {
    for (int code : key.codes) special_.emplace(code, TextOf(key));
  }
}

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
    if (code > 0) special_.emplace(code, TextOf(key));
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
  if (!key.codes.empty()) return key.codes.front();
  // A key the terminal already numbered (a Ctrl+cursor key) keeps that number.
  const std::string text = TextOf(key);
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

std::optional<std::string> KeyTable::TextFor(int code) const {
  if (code >= ' ' && code < DeleteByte) return std::string(1, char(code));
  // The Backspace key of most terminals sends DEL.
  if (code == DeleteByte) return keys::Backspace;
  // Control keys keep their codes: Enter, Tab, Esc, Ctrl+letters and the rest.
  if (code > 0 && code < ' ') return std::string(1, char(code));
  // NUL and bytes beyond ASCII give no key of the game's; texts stay ASCII.
  if (code <= LastByte) return std::nullopt;
  const auto found = special_.find(code);
  if (found == special_.end()) return std::nullopt;
  return found->second;
}

}  // namespace numbra
