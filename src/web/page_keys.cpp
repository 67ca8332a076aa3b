/*
 * Keeps two fixed tables, one of named special keys and one of control characters, and turns a
 * console key text into the number the page sends for it. The key map writer walks both tables and
 * asks PageCodeOf for each row's code. Rows that no browser key sends stay in the table with a
 * reason, so a lookup by name still finds them.
 */
#include "web/page_keys.h"

#include "console/keys.h"
#include "console/named_keys.h"

namespace numbra::web {
namespace {

std::vector<PageKey> MakeNamedKeys() {
  using enum HeldKey;
  std::vector<PageKey> list = {
      {"Left", "ArrowLeft"},
      {"Right", "ArrowRight"},
      {"Up", "ArrowUp"},
      {"Down", "ArrowDown"},
      {"Home", "Home"},
      {"End", "End"},
      {"Insert", "Insert"},
      {"Delete", "Delete"},
      {"PageUp", "PageUp"},
      {"PageDown", "PageDown"},
      {"CtrlLeft", "ArrowLeft", Ctrl},
      {"CtrlRight", "ArrowRight", Ctrl},
      {"CtrlHome", "Home", Ctrl},
      {"CtrlEnd", "End", Ctrl},
      {"CtrlBreak", {}, None, "the line input's break; a browser user types Ctrl+C for it"},
      {"ShiftTab", "Tab", Shift},
  };
  static const char* const FunctionNames[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                              "F7", "F8", "F9", "F10", "F11", "F12"};
  for (const char* name : FunctionNames) {
    if (std::string_view(name) == "F6") {
      // Since Tab is a key of the game, F6 is the keyboard's way out of the
      // page (the browser moves the focus to its own bar with it); the line
      // editor ignores it, so nothing is lost.
      list.push_back({name, {}, None, "the browser's key to leave the page"});
    } else {
      list.push_back({name, name});
    }
  }
  return list;
}

}  // namespace

const std::vector<PageKey>& PageNamedKeys() {
  // Built on the first call and never changed afterwards, so the pointers into it that
  // PageKeyCalled returns stay valid while the program runs.
  static const std::vector<PageKey> list = MakeNamedKeys();
  return list;
}

const std::vector<PageControlKey>& PageControlKeys() {
  static const std::vector<PageControlKey> list = {
      {{"Enter", "Enter"}, keys::Enter},
      {{"Backspace", "Backspace"}, keys::Backspace},
      {{"Tab", "Tab"}, keys::Tab},
      {{"Esc", "Escape"}, keys::Escape},
  };
  return list;
}

const PageKey* PageKeyCalled(std::string_view name) {
  for (const PageKey& key : PageNamedKeys()) {
    if (key.name == name) return &key;
  }
  return nullptr;
}

int PageCodeOf(const std::string& keyText) {
  // The cast keeps codes above 127 positive where char is signed: F12's scan code 134 gives 256 +
  // 134 = 390, not 256 - 122 = 134.
  if (keys::IsScanCodeKey(keyText)) return SpecialKeyBase + static_cast<unsigned char>(keyText[1]);
  return static_cast<unsigned char>(keyText.at(0));
}

const char* HeldKeyName(HeldKey held) {
  switch (held) {
    case HeldKey::Ctrl:
      return "Ctrl";
    case HeldKey::Shift:
      return "Shift";
    case HeldKey::None:
      break;
  }
  return "";
}

}  // namespace numbra::web
