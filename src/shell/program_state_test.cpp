/*
 * Fills a Program's state with numbers, a text, an array and a grid cell, resets it, and checks
 * that it equals a fresh value while the generator, the screen and the queued key stay as they
 * were.
 */
#include "shell/program_state.h"

#include <gtest/gtest.h>

#include "shell/program.h"
#include "testing/headless_platform.h"

namespace numbra {

using test_support::HeadlessPlatform;

namespace {

TEST(ProgramState, ResetClearsEveryKindOfValueAndLeavesConsoleAndRandomAlone) {
  HeadlessPlatform platform;
  Console console(platform);
  Program program(console);
  program.random.SeedRandom(10.0f);
  program.random.NextRandom();
  console.PrintText("BOARD", false);
  platform.Press("x");

  ProgramState& state = program.state;
  state.GameNumber = 3;
  state.SeedCounter = 120;
  state.PlayerName = "RUTH";
  state.SecretNumber = {1, 2, 3, 4, 5};
  // Column 9, row 41 is the grid's last cell, so a reset that stopped short of the end would show.
  state.Grid[9][41] = "ANSWER";
  state.QuestionDataPosition = 17;
  const RandomGenerator randomBefore = program.random;
  const Screen screenBefore = console.GetScreen();

  ResetProgramState(state);

  EXPECT_EQ(state, ProgramState{});
  EXPECT_EQ(program.random.RandomState, randomBefore.RandomState);
  EXPECT_EQ(console.GetScreen(), screenBefore);
  EXPECT_EQ(platform.QueuedKeys(), 1u);
}

}  // namespace
}  // namespace numbra
