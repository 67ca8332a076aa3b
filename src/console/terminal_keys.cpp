#include "console/terminal_keys.h"

#include <curses.h>

#include "console/keys.h"
#include "console/terminal_keypad.h"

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
    // The same keys under other names: the vt220 editing keypad. The numeric
    // keypad's KEY_A1 and the like are what their sequences type, learnt per
    // terminal (terminal_keypad.h).
    {KEY_FIND, keys::Home},
    {KEY_SELECT, keys::End},
};

// Ctrl+cursor keys have no fixed KEY_ code: terminfo names them, and ncurses
// numbers them at run time.
struct NamedKey {
  const char* capability;
  const std::string& text;
};
const NamedKey CtrlCursorKeys[] = {
    {"kLFT5", keys::CtrlLeft},
    {"kRIT5", keys::CtrlRight},
    {"kHOM5", keys::CtrlHome},
    {"kEND5", keys::CtrlEnd},
};

struct RawSequence {
  const char* bytes;
  std::string text;
};
const RawSequence CommonSequences[] = {
    {"\033[A", keys::Up},
    {"\033[B", keys::Down},
    {"\033[C", keys::Right},
    {"\033[D", keys::Left},
    {"\033OA", keys::Up},
    {"\033OB", keys::Down},
    {"\033OC", keys::Right},
    {"\033OD", keys::Left},
    {"\033[1~", keys::Home},
    {"\033[4~", keys::End},
    {"\033[H", keys::Home},
    {"\033[F", keys::End},
    {"\033OH", keys::Home},
    {"\033OF", keys::End},
    {"\033[7~", keys::Home},
    {"\033[8~", keys::End},
    {"\033[2~", keys::Insert},
    {"\033[3~", keys::Delete},
    {"\033[5~", keys::PageUp},
    {"\033[6~", keys::PageDown},
    {"\033[1;5D", keys::CtrlLeft},
    {"\033[1;5C", keys::CtrlRight},
    {"\033[1;5H", keys::CtrlHome},
    {"\033[1;5F", keys::CtrlEnd},
    {"\033OP", keys::Function(1)},
    {"\033OQ", keys::Function(2)},
    {"\033OR", keys::Function(3)},
    {"\033OS", keys::Function(4)},
    {"\033[11~", keys::Function(1)},
    {"\033[12~", keys::Function(2)},
    {"\033[13~", keys::Function(3)},
    {"\033[14~", keys::Function(4)},
    {"\033[15~", keys::Function(5)},
    {"\033[17~", keys::Function(6)},
    {"\033[18~", keys::Function(7)},
    {"\033[19~", keys::Function(8)},
    {"\033[20~", keys::Function(9)},
    {"\033[21~", keys::Function(10)},
    {"\033[23~", keys::Function(11)},
    {"\033[24~", keys::Function(12)},
    {"\033[[A", keys::Function(1)},
    {"\033[[B", keys::Function(2)},
    {"\033[[C", keys::Function(3)},
    {"\033[[D", keys::Function(4)},
    {"\033[[E", keys::Function(5)},
};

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
  for (const SpecialKey& key : StandardKeys) special_.emplace(key.code, key.text);
  for (int n = 1; n <= 12; ++n) special_.emplace(KEY_F(n), keys::Function(n));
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
  for (const NamedKey& key : CtrlCursorKeys) {
    const char* sequence = tigetstr(key.capability);
    if (!IsCapability(sequence)) continue;
    const int code = key_defined(sequence);
    if (code > 0) special_.emplace(code, key.text);
  }
  LearnKeypad(KeypadLayoutOf(termname()));
  for (const RawSequence& sequence : CommonSequences) {
    // 0: nothing bound yet; a bound sequence or a conflict is left alone.
    if (key_defined(sequence.bytes) != 0) continue;
    int code = StandardCodeFor(sequence.text);
    if (code == 0) {
      code = UnusedCode();
      special_.emplace(code, sequence.text);
    }
    define_key(sequence.bytes, code);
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
