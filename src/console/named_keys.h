// The keys without a character that numbra knows: a name for each, its PC
// scan code (a key text of code 0 followed by that code, as keys.h makes it)
// and what the line editor does with it. Listed once here, so that a key
// added to the game is added everywhere keys are recognised: the editor
// dispatches on this list, the terminal looks its sequences up by these
// names and the fuzz targets draw their keys from it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numbra {

// What the line editor does with the key.
enum class EditorAction {
  MoveLeft,
  MoveRight,
  WordLeft,
  WordRight,
  LineStart,
  LineEnd,
  ToggleInsert,
  DeleteUnderCursor,
  EraseToEnd,
  Break,
  // Nothing at all.
  Ignored,
  // Nothing but the bell.
  Refused
};

struct NamedKey {
  std::string_view name;
  unsigned char scanCode;
  EditorAction action;
  // The key text the console delivers for it.
  std::string Text() const;
};

// Every key of the list, in a fixed order.
const std::vector<NamedKey>& NamedKeys();

// The entry for a key text, or nullptr for a text that is no key of the list;
// the entry of that name, or nullptr.
const NamedKey* FindNamedKey(const std::string& text);
const NamedKey* NamedKeyCalled(std::string_view name);

}  // namespace numbra
