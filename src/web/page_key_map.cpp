// Writes the page's key map, the script page.js reads its keys from, out of
// the page's half of the named keys (page_keys.cpp) and the console's
// scan codes. Run under node when the page is built; the script goes to
// standard output.
#include <cstdio>
#include <string>

#include "console/named_keys.h"
#include "web/page_keys.h"

namespace numbra::web {
namespace {

// Names and DOM keys are plain identifiers, so they need no escaping.
std::string Row(const PageKey& key, int code) {
  return "  { name: \"" + std::string(key.name) + "\", key: \"" + std::string(key.domKey) +
         "\", held: \"" + HeldKeyName(key.held) + "\", code: " + std::to_string(code) + " },\n";
}

std::string KeyMapScript() {
  std::string script =
      "// The keys the page sends, written from src/web/page_keys.cpp when the page is built.\n"
      "const pageKeyMap = [\n";
  for (const PageControlKey& control : PageControlKeys()) {
    script += Row(control.key, PageCodeOf(control.text));
  }
  for (const PageKey& key : PageNamedKeys()) {
    const NamedKey* console = NamedKeyCalled(key.name);
    if (key.Sent() && console != nullptr) script += Row(key, PageCodeOf(console->Text()));
  }
  return script + "];\n";
}

}  // namespace
}  // namespace numbra::web

int main() {
  return std::fputs(numbra::web::KeyMapScript().c_str(), stdout) >= 0 ? 0 : 1;
}
