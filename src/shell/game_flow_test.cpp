#include "shell/game_flow.h"

#include <gtest/gtest.h>

#include "console/headless_platform.h"
#include "console/keys.h"

namespace numbra {
namespace {

TEST(GameFlow, ZeroAtTheMenuEndsWithStatusZero) {
  HeadlessPlatform platform;
  Console console(platform);
  Program program(console);
  platform.Press("0");
  EXPECT_EQ(RunProgram(program), 0);
  std::cout << console.GetScreen().Dump();
}

TEST(GameFlow, GameStartReadsTheTypedAndEditedName) {
  HeadlessPlatform platform;
  Console console(platform);
  Program program(console);
  platform.Press("1");
  platform.Type("JON");
  platform.Press(keys::Left);
  platform.Press(keys::Insert);
  platform.Type("H");
  platform.Press(keys::Enter);
  // Until the number game is in, the game ends the program after the name.
  EXPECT_EQ(RunProgram(program), 0);
  EXPECT_EQ(program.state.TypedName, "JOHN");
  EXPECT_NE(console.GetScreen().Dump().find("WHAT IS YOUR NAME? JOHN "), std::string::npos);
}

TEST(GameFlow, BreakAtTheNamePromptEndsWithStatusZero) {
  HeadlessPlatform platform;
  Console console(platform);
  Program program(console);
  platform.onShow = [&](const Screen& shown) {
    if (shown.Row(shown.CursorRow()).starts_with("Hit any key")) platform.Press("Q");
  };
  platform.Press("1");
  platform.Type("AB");
  platform.Press(keys::CtrlC);
  EXPECT_EQ(RunProgram(program), 0);
  EXPECT_NE(console.GetScreen().Dump().find("WHAT IS YOUR NAME? AB*Break*"), std::string::npos);
}

}  // namespace
}  // namespace numbra
