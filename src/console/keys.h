// Key texts as the key poll delivers them.
//
// A character key is a one-character text in the case typed; control keys keep
// their ASCII codes (Enter 13, Backspace 8, Tab 9, Esc 27, Ctrl+letter 1..26).
// A special key is two characters: code 0, then the key's PC scan code.
#pragma once

#include <string>

namespace numbra::keys {

inline std::string Special(unsigned char scanCode) {
  return std::string{'\0', char(scanCode)};
}
inline bool IsSpecial(const std::string& key) {
  return key.size() == 2 && key[0] == '\0';
}
inline std::string Ctrl(char letter) {
  return std::string(1, char(letter & 0x1f));
}

inline constexpr char EnterCode = 13;
inline constexpr char BackspaceCode = 8;
inline constexpr char TabCode = 9;
inline constexpr char EscapeCode = 27;
inline constexpr char CtrlCCode = 3;

inline const std::string Enter(1, EnterCode);
inline const std::string Backspace(1, BackspaceCode);
inline const std::string Tab(1, TabCode);
inline const std::string Escape(1, EscapeCode);
inline const std::string CtrlC(1, CtrlCCode);

inline const std::string Up = Special(72);
inline const std::string Down = Special(80);
inline const std::string Left = Special(75);
inline const std::string Right = Special(77);
inline const std::string Home = Special(71);
inline const std::string End = Special(79);
inline const std::string PageUp = Special(73);
inline const std::string PageDown = Special(81);
inline const std::string Insert = Special(82);
inline const std::string Delete = Special(83);
inline const std::string CtrlLeft = Special(115);
inline const std::string CtrlRight = Special(116);
inline const std::string CtrlEnd = Special(117);
inline const std::string CtrlHome = Special(119);
inline const std::string ShiftTab = Special(15);
// Ctrl+Break has no PC scan code text of its own; the poll drops it and the
// line input treats it as a break.
inline const std::string CtrlBreak = Special(0);

// F1..F10 are scan codes 59..68, F11 and F12 are 133 and 134.
inline std::string Function(int n) {
  return Special(n <= 10 ? 58 + n : 122 + n);
}

}  // namespace numbra::keys
