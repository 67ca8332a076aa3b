#include "terminal/key_tables.h"

#include <curses.h>

#include "console/keys.h"
#include "console/named_keys.h"

namespace numbra {
namespace {

std::vector<TerminalKey> MakeList() {
  std::vector<TerminalKey> list = {
      {"Left", {KEY_LEFT}, nullptr, {"\033[D", "\033OD"}},
      {"Right", {KEY_RIGHT}, nullptr, {"\033[C", "\033OC"}},
      {"Up", {KEY_UP}, nullptr, {"\033[A", "\033OA"}},
      {"Down", {KEY_DOWN}, nullptr, {"\033[B", "\033OB"}},
      // KEY_FIND and KEY_SELECT: the vt220 editing keypad's names.
      {"Home", {KEY_HOME, KEY_FIND}, nullptr, {"\033[1~", "\033[H", "\033OH", "\033[7~"}},
      {"End", {KEY_END, KEY_SELECT}, nullptr, {"\033[4~", "\033[F", "\033OF", "\033[8~"}},
      {"Insert", {KEY_IC}, nullptr, {"\033[2~"}},
      {"Delete", {KEY_DC}, nullptr, {"\033[3~"}},
      {"PageUp", {KEY_PPAGE}, nullptr, {"\033[5~"}},
      {"PageDown", {KEY_NPAGE}, nullptr, {"\033[6~"}},
      {"CtrlLeft", {}, "kLFT5", {"\033[1;5D"}},
      {"CtrlRight", {}, "kRIT5", {"\033[1;5C"}},
      {"CtrlHome", {}, "kHOM5", {"\033[1;5H"}},
      {"CtrlEnd", {}, "kEND5", {"\033[1;5F"}},
      // The line input's break; terminals send Ctrl+C for it.
      {"CtrlBreak", {}, nullptr, {}, true},
      {"ShiftTab", {KEY_BTAB}, nullptr, {}},
  };
  // xterm's SS3 and CSI forms, and the Linux console's ESC [ [ A to E.
  struct FunctionSequences {
    const char* name;
    std::vector<const char*> sequences;
  };
  const FunctionSequences functions[] = {
      {"F1", {"\033OP", "\033[11~", "\033[[A"}},
      {"F2", {"\033OQ", "\033[12~", "\033[[B"}},
      {"F3", {"\033OR", "\033[13~", "\033[[C"}},
      {"F4", {"\033OS", "\033[14~", "\033[[D"}},
      {"F5", {"\033[15~", "\033[[E"}},
      {"F6", {"\033[17~"}},
      {"F7", {"\033[18~"}},
      {"F8", {"\033[19~"}},
      {"F9", {"\033[20~"}},
      {"F10", {"\033[21~"}},
      {"F11", {"\033[23~"}},
      {"F12", {"\033[24~"}},
  };
  int n = 1;
  for (const FunctionSequences& function : functions) {
    list.push_back({function.name, {KEY_F(n++)}, nullptr, function.sequences});
  }
  return list;
}

std::vector<KeypadKey> DigitsAndEnter() {
  std::vector<KeypadKey> keys;
  for (char digit = '0'; digit <= '9'; ++digit) {
    keys.push_back({std::string("\033O") + char('p' + (digit - '0')), std::string(1, digit)});
  }
  keys.push_back({"\033OM", keys::Enter});
  keys.push_back({"\033On", "."});
  return keys;
}

std::vector<KeypadKey> DecKeys() {
  std::vector<KeypadKey> keys = DigitsAndEnter();
  // xterm's operators; vt100 had only minus and comma of these.
  keys.insert(
      keys.end(),
      {{"\033Ok", "+"}, {"\033Om", "-"}, {"\033Oj", "*"}, {"\033Oo", "/"}, {"\033Ol", ","}});
  return keys;
}

std::vector<KeypadKey> LinuxConsoleKeys() {
  std::vector<KeypadKey> keys = DigitsAndEnter();
  keys.insert(keys.end(), {{"\033Ol", "+"}, {"\033OS", "-"}, {"\033OR", "*"}, {"\033OQ", "/"}});
  // A terminal that says it is the Linux console may still be an emulator
  // (tmux, say) that sends xterm's operators.
  keys.insert(keys.end(), {{"\033Ok", "+"}, {"\033Om", "-"}, {"\033Oj", "*"}, {"\033Oo", "/"}});
  return keys;
}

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

const std::vector<TerminalKey>& TerminalKeys() {
  static const std::vector<TerminalKey> list = MakeList();
  return list;
}

std::string KeyTextOf(const TerminalKey& key) {
  return NamedKeyCalled(key.name)->Text();
}

KeypadLayout KeypadLayoutOf(std::string_view terminalType) {
  return terminalType.starts_with("linux") ? KeypadLayout::LinuxConsole : KeypadLayout::Dec;
}

const std::vector<KeypadKey>& KeypadKeys(KeypadLayout layout) {
  static const std::vector<KeypadKey> dec = DecKeys();
  static const std::vector<KeypadKey> linuxConsole = LinuxConsoleKeys();
  return layout == KeypadLayout::LinuxConsole ? linuxConsole : dec;
}

std::optional<std::string> KeypadText(std::string_view sequence, KeypadLayout layout) {
  for (const KeypadKey& key : KeypadKeys(layout)) {
    if (key.sequence == sequence) return key.text;
  }
  return std::nullopt;
}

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
