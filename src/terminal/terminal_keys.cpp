#include "terminal/terminal_keys.h"

#include <curses.h>

#include "console/keys.h"

namespace numbra {
namespace {

struct SpecialKey {
  int code;
  std::string text;
};

// The first code listed for a text is the one taught for its sequences.
const SpecialKey StandardKeys[] = {
    {KEY_UP, keys::Up},
    {KEY_DOWN, keys::Down},
    {KEY_LEFT, keys::Left},
    {KEY_RIGHT, keys::Right},
    {KEY_HOME, keys::Home},
    {KEY_END, keys::End},
    {KEY_IC, keys::Insert},
    {KEY_DC, keys::Delete},
    {KEY_PPAGE, keys::PageUp},
    {KEY_NPAGE, keys::PageDown},
    {KEY_ENTER, keys::Enter},
    {KEY_BACKSPACE, keys::Backspace},
    // Shift+Tab: its PC scan code.
    {KEY_BTAB, keys::Special(15)},
    // Ctrl+Z, which the Linux console's terminfo names the suspend key: the
    // game takes it as the control key it is everywhere else.
    {KEY_SUSPEND, keys::Ctrl('Z')},
    // The same keys under other names: the vt220 editing keypad and the
    // corners of the numeric keypad.
    {KEY_FIND, keys::Home},
    {KEY_SELECT, keys::End},
    {KEY_A1, keys::Home},
    {KEY_C1, keys::End},
    {KEY_A3, keys::PageUp},
    {KEY_C3, keys::PageDown},
};

// Codes for taught keys that have no KEY_ code, well above the ones ncurses
// hands out for terminfo's extended key names.
constexpr int FirstPrivateCode = 1000;

constexpr int LastByte = 255;
// The bytes of a mouse report after its ESC [ M.
constexpr int MouseReportBytes = 3;
constexpr int DeleteByte = 127;

}  // namespace

KeyTable::KeyTable() : nextPrivateCode_(FirstPrivateCode) {
  for (const SpecialKey& key : StandardKeys) special_.emplace(key.code, key.text);
  for (int n = 1; n <= 12; ++n) special_.emplace(KEY_F(n), keys::Function(n));
}

int KeyTable::StandardCodeFor(const std::string& text) const {
  for (const SpecialKey& key : StandardKeys) {
    if (key.text == text) return key.code;
  }
  for (int n = 1; n <= 12; ++n) {
    if (keys::Function(n) == text) return KEY_F(n);
  }
  // A Ctrl+cursor key the terminal already numbered keeps that number.
  for (const auto& [code, known] : special_) {
    if (known == text) return code;
  }
  return 0;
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

EscapeSequence::Step EscapeSequence::Feed(int byte) {
  const bool parameterByte = byte >= 0x30 && byte <= 0x3f;
  const bool intermediateByte = byte >= 0x20 && byte <= 0x2f;
  const bool finalByte = byte >= 0x40 && byte <= 0x7e;
  switch (state_) {
    case State::Start:
      if (byte == '[') state_ = State::CsiFirst;
      if (byte == 'O') state_ = State::SingleShift;
      return state_ == State::Start ? Step::NotASequence : Step::More;
    case State::CsiFirst:
      if (byte == '[') {
        state_ = State::LinuxFunction;
        return Step::More;
      }
      if (byte == 'M') {
        state_ = State::MouseReport;
        reportBytesLeft_ = MouseReportBytes;
        return Step::More;
      }
      state_ = State::Csi;
      [[fallthrough]];
    case State::Csi:
      if (parameterByte) return Step::More;
      [[fallthrough]];
    case State::CsiIntermediate:
      if (intermediateByte) {
        state_ = State::CsiIntermediate;
        return Step::More;
      }
      return finalByte ? Step::Complete : Step::NotASequence;
    case State::SingleShift:
    case State::LinuxFunction:
      return finalByte ? Step::Complete : Step::NotASequence;
    case State::MouseReport:
      // Button, column and row, each a code of its own, whatever its value.
      return --reportBytesLeft_ == 0 ? Step::Complete : Step::More;
  }
  return Step::NotASequence;
}

}  // namespace numbra
