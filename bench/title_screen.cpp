/*
 * Builds the platform, console and program in that order, each on the one before, and copies the
 * drawn rows out before they are destroyed.
 */
#include "title_screen.h"

#include "shell/game_flow.h"
#include "testing/headless_platform.h"

namespace numbra::bench {

using test_support::HeadlessPlatform;

std::vector<std::string> TitleScreenRows() {
  HeadlessPlatform platform;
  Console console(platform);
  Program program(console);
  TitleScreen(program);
  std::vector<std::string> rows;
  for (int row = 1; row <= Screen::Rows; ++row) rows.push_back(console.GetScreen().Row(row));
  return rows;
}

}  // namespace numbra::bench
