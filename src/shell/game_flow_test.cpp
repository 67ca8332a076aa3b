#include "shell/game_flow.h"

#include <gtest/gtest.h>

#include "console/headless_platform.h"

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

}  // namespace
}  // namespace numbra
