// Writes the page's key map, the script page.js reads its keys from, out of
// the page's half of the named keys (page_keys.cpp) and the console's
// scan codes. Run under node when the page is built; the script goes to
// standard output.
#include <cstdio>

#include "console/named_keys.h"
#include "web/page_keys.h"

namespace {

void PrintRow(const numbra::web::PageKey& key, int code) {
  // Names and DOM keys are plain identifiers, so they need no escaping.
  std::printf("  { name: \"%.*s\", key: \"%.*s\", held: \"%s\", code: %d },\n",
              static_cast<int>(key.name.size()), key.name.data(),
              static_cast<int>(key.domKey.size()), key.domKey.data(),
              numbra::web::HeldKeyName(key.held), code);
}

}  // namespace

int main() {
  using namespace numbra::web;
  std::printf("// The keys the page sends, written from src/web/page_keys.cpp when the page is built.\n");
  std::printf("const pageKeyMap = [\n");
  for (const PageControlKey& control : PageControlKeys()) {
    PrintRow(control.key, PageCodeOf(control.text));
  }
  for (const PageKey& key : PageNamedKeys()) {
    const numbra::NamedKey* console = numbra::NamedKeyCalled(key.name);
    if (key.Sent() && console != nullptr) PrintRow(key, PageCodeOf(console->Text()));
  }
  std::printf("];\n");
  return 0;
}
