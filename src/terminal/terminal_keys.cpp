#include "terminal/terminal_keys.h"

#include <curses.h>

#include "console/keys.h"
#include "terminal/terminal_key_sequences.h"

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

// Codes for taught keys that have no KEY_ code, well above the ones ncurses
// hands out for terminfo's extended key names.
constexpr int FirstPrivateCode = 1000;

constexpr int LastByte = 255;
constexpr int DeleteByte = 127;

}  // namespace

KeyTable::KeyTable() : nextPrivateCode_(FirstPrivateCode) {
  for (const ControlKeyCode& key : ControlKeyCodes) special_.emplace(key.code, key.text);
  for (const TerminalKey& key : TerminalKeys()) {
    for (int code : key.codes) special_.emplace(code, KeyTextOf(key));
  }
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
