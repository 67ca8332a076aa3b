// Key texts as the key poll delivers them.
//
// A character key is a one-character text in the case typed; control keys keep
// their ASCII codes (Enter 13, Backspace 8, Tab 9, Esc 27, Ctrl+letter 1..26).
// A key without a character is two characters: code 0, then the key's PC scan
// code.
#pragma once

#include <string>

namespace numbra::keys {

inline std::string ScanCodeKey(unsigned char scanCode) {
  return std::string{'\0', char(scanCode)};
}
inline bool IsScanCodeKey(const std::string& key) {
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

inline const std::string Up = ScanCodeKey(72);
inline const std::string Down = ScanCodeKey(80);
inline const std::string Left = ScanCodeKey(75);
inline const std::string Right = ScanCodeKey(77);
inline const std::string Home = ScanCodeKey(71);
inline const std::string End = ScanCodeKey(79);
inline const std::string PageUp = ScanCodeKey(73);
inline const std::string PageDown = ScanCodeKey(81);
inline const std::string Insert = ScanCodeKey(82);
inline const std::string Delete = ScanCodeKey(83);
inline const std::string CtrlLeft = ScanCodeKey(115);
inline const std::string CtrlRight = ScanCodeKey(116);
inline const std::string CtrlEnd = ScanCodeKey(117);
inline const std::string CtrlHome = ScanCodeKey(119);
inline const std::string ShiftTab = ScanCodeKey(15);
// Ctrl+Break has no PC scan code text of its own; the poll drops it and the
// line input treats it as a break.
inline const std::string CtrlBreak = ScanCodeKey(0);

// F1..F10 are scan codes 59..68, F11 and F12 are 133 and 134.
inline std::string Function(int n) {
  return ScanCodeKey(n <= 10 ? 58 + n : 122 + n);
}

}  // namespace numbra::keys
