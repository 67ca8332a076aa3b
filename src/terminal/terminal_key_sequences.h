// How terminals send each of the console's special keys (named_keys.h), by
// the key's name: the ncurses KEY_ codes that stand for it, the terminfo name
// of a key that has no KEY_ code, and the raw sequences common terminals send
// that their terminfo entries may lack (Ctrl+Left under TERM=screen, Home and
// End under TERM=xterm inside tmux). A console key no terminal can send is
// listed as having none. The terminal's key table is made from this list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numbra {

struct TerminalKey {
  std::string_view name;
  // KEY_ codes; the first is the one taught for the raw sequences.
  std::vector<int> codes;
  // The terminfo name of a key ncurses numbers at run time, or nullptr.
  const char* capability;
  std::vector<const char*> sequences;
  // True for a console key that no terminal sends.
  bool none = false;
};

const std::vector<TerminalKey>& TerminalKeys();

// The console's key text for the key of that name.
std::string KeyTextOf(const TerminalKey& key);

}  // namespace numbra
