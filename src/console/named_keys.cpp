/*
 * Builds the key table once, on the first call of NamedKeys, and searches it from front to back by
 * key text or by name. A scan code is taken out of a key text when the table is made, and Text
 * turns it back into one. Both lookups return pointers into that one constant list, so callers may
 * keep them but do not own them.
 */
#include "console/named_keys.h"

#include "console/keys.h"

namespace numbra {
namespace {

std::vector<NamedKey> MakeList() {
  using enum EditorAction;
  // The scan codes come from the key texts of keys.h, so the two cannot
  // drift apart.
  auto scan = [](const std::string& text) { return static_cast<unsigned char>(text[1]); };
  std::vector<NamedKey> list = {
      {"Left", scan(keys::Left), MoveLeft},
      {"Right", scan(keys::Right), MoveRight},
      {"Up", scan(keys::Up), Refused},
      {"Down", scan(keys::Down), Refused},
      {"Home", scan(keys::Home), LineStart},
      {"End", scan(keys::End), LineEnd},
      {"Insert", scan(keys::Insert), ToggleInsert},
      {"Delete", scan(keys::Delete), DeleteUnderCursor},
      {"PageUp", scan(keys::PageUp), Refused},
      {"PageDown", scan(keys::PageDown), Refused},
      {"CtrlLeft", scan(keys::CtrlLeft), WordLeft},
      {"CtrlRight", scan(keys::CtrlRight), WordRight},
      {"CtrlHome", scan(keys::CtrlHome), Refused},
      {"CtrlEnd", scan(keys::CtrlEnd), EraseToEnd},
      {"CtrlBreak", scan(keys::CtrlBreak), Break},
      {"ShiftTab", scan(keys::ShiftTab), Refused},
  };
  static const char* const FunctionNames[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                              "F7", "F8", "F9", "F10", "F11", "F12"};
  for (int n = 1; n <= 12; ++n) {
    // The name is only a view, so it must point at text that outlives the list, as these literals
    // do; a string put together in the loop would leave it dangling.
    list.push_back({FunctionNames[n - 1], scan(keys::Function(n)), Ignored});
  }
  return list;
}

}  // namespace

std::string NamedKey::Text() const {
  return keys::ScanCodeKey(scanCode);
}

const std::vector<NamedKey>& NamedKeys() {
  static const std::vector<NamedKey> list = MakeList();
  return list;
}

const NamedKey* FindNamedKey(const std::string& text) {
  if (!keys::IsScanCodeKey(text)) return nullptr;
  for (const NamedKey& key : NamedKeys()) {
    // The cast matters where char is signed: a code of 128 or more would be negative there and
    // match no entry.
    if (key.scanCode == static_cast<unsigned char>(text[1])) return &key;
  }
  return nullptr;
}

const NamedKey* NamedKeyCalled(std::string_view name) {
  for (const NamedKey& key : NamedKeys()) {
    if (key.name == name) return &key;
  }
  return nullptr;
}

}  // namespace numbra
