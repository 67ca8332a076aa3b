// What the key decoding may hand the console, shared by the terminal's fuzz
// targets, and a readable form of key texts and bytes for their reports.
#pragma once

#include <set>
#include <string>

#include "console/keys.h"

namespace numbra {

// The scan codes of the special keys the console has names for.
inline const std::set<unsigned char>& KnownScanCodes() {
  static const std::set<unsigned char> known = [] {
    std::set<unsigned char> codes;
    for (const std::string& key :
         {keys::Up, keys::Down, keys::Left, keys::Right, keys::Home, keys::End, keys::PageUp,
          keys::PageDown, keys::Insert, keys::Delete, keys::CtrlLeft, keys::CtrlRight,
          keys::CtrlEnd, keys::CtrlHome, keys::Special(15)}) {
      codes.insert(static_cast<unsigned char>(key[1]));
    }
    for (int n = 1; n <= 12; ++n) codes.insert(static_cast<unsigned char>(keys::Function(n)[1]));
    return codes;
  }();
  return known;
}

// A character key (printable ASCII), a control key (codes 1 to 31) or a
// special key the console names. DEL, NUL and bytes beyond ASCII never are.
inline bool IsConsoleKey(const std::string& key) {
  if (key.size() == 1) return key[0] >= 1 && key[0] <= '~';
  return keys::IsSpecial(key) && KnownScanCodes().contains(static_cast<unsigned char>(key[1]));
}

}  // namespace numbra
