/*
 * Builds the list that key learning walks twice: first for the keys ncurses numbers by capability,
 * then, once the keypad is bound, to teach the raw sequences still unbound. The list is made on
 * the first call to TerminalKeys, and later calls return the same one. An entry holds a name
 * rather than a key text; KeyTextOf finds the text through the console's named keys.
 */
#include "terminal/terminal_key_sequences.h"

#include <curses.h>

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
  // The code comes from the row's position, not its name: F5 gets KEY_F(5) as the fifth row, so a
  // row moved or inserted shifts the codes of those after it.
  int n = 1;
  for (const FunctionSequences& function : functions) {
    list.push_back({function.name, {KEY_F(n++)}, nullptr, function.sequences});
  }
  return list;
}

}  // namespace

const std::vector<TerminalKey>& TerminalKeys() {
  static const std::vector<TerminalKey> list = MakeList();
  return list;
}

// The name must be one NamedKeyCalled finds, since its result is dereferenced at once.
std::string KeyTextOf(const TerminalKey& key) {
  return NamedKeyCalled(key.name)->Text();
}

}  // namespace numbra
