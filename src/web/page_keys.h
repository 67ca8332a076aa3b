// The page's half of the named keys: for each key the console names
// (console/named_keys.h), the browser key that sends it, as a KeyboardEvent
// names it (its `key` and the modifier held), or that no browser key does.
// Beside them the control characters that the page takes from named keys
// (Enter, Backspace, Tab, Esc). The page's key map in page.js is written from
// these rows when the page is built (page_key_map.cpp), and the browser tests
// type the keys they name, so the three cannot drift apart.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numbra::web {

// A special key reaches the module as this plus its PC scan code; a
// character as its code.
inline constexpr int SpecialKeyBase = 256;

enum class HeldKey { None, Ctrl, Shift };

struct PageKey {
  // The console's name of the key (or, for a control character, the page's).
  std::string_view name;
  // The KeyboardEvent `key` that sends it; empty when no browser key does.
  std::string_view domKey;
  HeldKey held = HeldKey::None;
  // Why no browser key sends it, for a row without a domKey.
  std::string_view whyNone = {};

  bool Sent() const { return !domKey.empty(); }
};

// One row for each named key of the console, in the console's order.
const std::vector<PageKey>& PageNamedKeys();

// The control characters the page takes from keys with a name of their own.
struct PageControlKey {
  PageKey key;
  std::string text;
};
const std::vector<PageControlKey>& PageControlKeys();

// The row of the page's half for a console key name, or nullptr.
const PageKey* PageKeyCalled(std::string_view name);

// The code the page hands the module for a console key text (the inverse
// of KeyFromPage): a character's code, or SpecialKeyBase plus the scan code.
int PageCodeOf(const std::string& keyText);

// "Ctrl", "Shift" or "".
const char* HeldKeyName(HeldKey held);

}  // namespace numbra::web
