#include "terminal/terminal_keypad.h"

#include "console/keys.h"

namespace numbra {
namespace {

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

}  // namespace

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

}  // namespace numbra
