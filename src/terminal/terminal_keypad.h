// The numeric keypad in application mode, where it sends SS3 sequences
// instead of the characters printed on its keys: the game asks for that mode,
// because in numeric mode some terminals (tmux among them) send the keypad's
// Enter as a line feed, the byte of Ctrl+J, which the line editor ignores.
//
// DEC terminals and their emulators (xterm, screen, tmux, vt100) send ESC O p
// to ESC O y for 0 to 9 and ESC O M for Enter; the Linux console sends the
// same for those, but its own finals for + - * / (ESC O l, S, R, Q), where
// xterm's are ESC O k, m, j, o. Terminfo names only a few of these keys (ka1,
// kc1 and so on, for the keypad's corners), and by position, not by what they
// type: ka1 is the 7 under xterm but the 1 under vt100. So they are read by
// their sequences here, per terminal type, whatever KEY_ code ncurses gave.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numbra {

enum class KeypadLayout { Dec, LinuxConsole };

// The layout of the keypad of a terminal type ($TERM).
KeypadLayout KeypadLayoutOf(std::string_view terminalType);

struct KeypadKey {
  std::string sequence;
  // The key text: the character printed on the key, or Enter.
  std::string text;
};

// Every keypad sequence of the layout and what it types.
const std::vector<KeypadKey>& KeypadKeys(KeypadLayout layout);

// What a sequence types when it comes from the keypad, or nothing.
std::optional<std::string> KeypadText(std::string_view sequence, KeypadLayout layout);

// Application keypad mode on (DECKPAM) and off (DECKPNM): terminfo's smkx and
// rmkx lack them on some terminal types (linux has neither).
inline constexpr const char* ApplicationKeypad = "\033=";
inline constexpr const char* NumericKeypad = "\033>";

}  // namespace numbra
