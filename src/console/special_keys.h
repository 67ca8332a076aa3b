// The console's special keys, in one table: each key's name, its PC scan code
// (the key text is code 0 and that scan code, see keys.h) and what the line
// editor does with it. The line editor, the terminal's key tables and the
// fuzz targets' key lists are all made from this table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numbra {

// What a special key does at a typed line.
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

struct SpecialKey {
  std::string_view name;
  unsigned char scanCode;
  EditorAction action;
  // The key text the console delivers for it.
  std::string Text() const;
};

// Every special key the console names.
const std::vector<SpecialKey>& SpecialKeys();

// The key of a key text, or nullptr for a text that is no special key the
// console names.
const SpecialKey* FindSpecialKey(const std::string& text);
const SpecialKey* SpecialKeyNamed(std::string_view name);

}  // namespace numbra
