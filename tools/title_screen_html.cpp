// Prints the title screen as the page's 25 rows of HTML, drawn by the engine
// on the headless platform at build time: the page shows it from its first
// bytes, before its module has loaded, and the module's first screen is the
// same one. Built by em++ and run under node, as the page's project builds
// nothing natively.
#include <iostream>
#include <string>

#include "console/console.h"
#include "shell/game_flow.h"
#include "testing/headless_platform.h"
#include "web/screen_cells.h"

namespace {

// A row holds printable ASCII only (ShownRow); three of its characters
// would be markup.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    if (c == '&') {
      escaped += "&amp;";
    } else if (c == '<') {
      escaped += "&lt;";
    } else if (c == '>') {
      escaped += "&gt;";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace

int main() {
  numbra::test_support::HeadlessPlatform platform;
  numbra::Console console(platform);
  numbra::Program program(console);
  numbra::TitleScreen(program);
  // No white space between the rows: under the screen's `white-space: pre`
  // it would show as blank lines.
  for (int row = 1; row <= numbra::Screen::Rows; ++row) {
    std::cout << "<div class=\"row\">" << Escaped(numbra::web::ShownRow(console.GetScreen(), row))
              << "</div>";
  }
  std::cout << "\n";
}
