// What the key decoding may hand the console, shared by the terminal's fuzz
// targets, and a readable form of key texts and bytes for their reports.
#pragma once

#include <set>
#include <string>

#include "console/keys.h"
#include "console/named_keys.h"
#include "terminal/key_tables.h"

namespace numbra {

// The scan codes of the special keys the console names and a terminal can
// send.
inline const std::set<unsigned char>& KnownScanCodes() {
  static const std::set<unsigned char> known = [] {
    std::set<unsigned char> codes;
    for (const TerminalKey& key : TerminalKeys()) {
      if (!key.none) codes.insert(NamedKeyCalled(key.name)->scanCode);
    }
    return codes;
  }();
  return known;
}

// A character key (printable ASCII), a control key (codes 1 to 31) or a
// special key the console names. DEL, NUL and bytes beyond ASCII never are.
inline bool IsConsoleKey(const std::string& key) {
  if (key.size() == 1) return key[0] >= 1 && key[0] <= '~';
  return keys::IsScanCodeKey(key) && KnownScanCodes().contains(static_cast<unsigned char>(key[1]));
}

}  // namespace numbra
