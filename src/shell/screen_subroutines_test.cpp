/*
 * Runs the cursor request, the frame, the pause and the bell on a headless platform and reads the
 * outcome back from the screen's cells and cursor and from the platform's counts of steps and
 * bells. GoogleTest builds a new fixture for each test, so no request, text or queued key carries
 * over from one to the next. Requests are 0-based while the cursor checks are 1-based, so an
 * expected position is the request plus one.
 */
#include "shell/screen_subroutines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "testing/headless_platform.h"

namespace numbra {

using test_support::HeadlessPlatform;

namespace {

class ScreenSubroutinesTest : public testing::Test {
 protected:
  void ExpectCursorAt(int row, int column) {
    EXPECT_EQ(console.GetScreen().CursorRow(), row);
    EXPECT_EQ(console.GetScreen().CursorColumn(), column);
  }

  // The order of these members matters: they are initialised as declared, and each one takes or
  // refers to the one before it.
  HeadlessPlatform platform;
  Console console{platform};
  Program program{console};
  ProgramState& state = program.state;
};

TEST_F(ScreenSubroutinesTest, ClearingIgnoresAndKeepsTheCursorRequest) {
  console.MoveCursor(12, 40);
  console.PrintText("SOMETHING ON THE SCREEN", false);
  state.CursorRow = 5;
  state.CursorColumn = 7;
  state.ClearPending = 1;

  PlaceCursor(program);

  EXPECT_EQ(console.GetScreen().Dump(), Screen().Dump());
  ExpectCursorAt(1, 1);
  EXPECT_EQ(state.ClearPending, 0);
  EXPECT_EQ(state.CursorRow, 5);
  EXPECT_EQ(state.CursorColumn, 7);

  // ClearPending is 0 by now, so the same request, 5 and 7, moves the cursor to row 6, column 8.
  PlaceCursor(program);

  ExpectCursorAt(6, 8);
}

TEST_F(ScreenSubroutinesTest, TwoCallsWithTheSameRequestLandOnTheSamePlace) {
  state.CursorRow = 18;
  state.CursorColumn = 24;
  PlaceCursor(program);
  console.PrintText("INPUT", true);

  // The line end after the print moved the cursor away, but the request still holds 18 and 24.
  PlaceCursor(program);

  ExpectCursorAt(19, 25);
}

// Whole requests on the screen go straight to the cursor; any other is
// rounded, half to even, and checked, as the console's operations do.
TEST_F(ScreenSubroutinesTest, PlaceCursorRoundsAndChecksWhatIsNotAWholeScreenPosition) {
  // One is added before rounding, which decides the ties: 2.5 becomes 3.5 and lands on row 4, and
  // 0.5 becomes 1.5 and lands on column 2.
  const struct {
    float cursorRow;
    float cursorColumn;
    int row;
    int column;
  } placed[] = {{0, 0, 1, 1},         {24, 79, 25, 80}, {2.5f, 0.5f, 4, 2},
                {1.4f, 78.6f, 2, 80}, {-0.4f, 3, 1, 4}, {24.4f, -0.4f, 25, 1}};
  for (const auto& c : placed) {
    SCOPED_TRACE(testing::Message() << c.cursorRow << "," << c.cursorColumn);
    PlaceCursorAt(program, c.cursorRow, c.cursorColumn);
    ExpectCursorAt(c.row, c.column);
  }
  // A rounded position just off the screen is an illegal call: 24.6 becomes 25.6, then row 26 of
  // 25. Values far out of range give Overflow instead, as does NaN, which fails the comparisons of
  // the whole-number shortcut and so reaches the console's check.
  const struct {
    float cursorRow;
    float cursorColumn;
    const char* message;
  } refused[] = {{25, 0, IllegalFunctionCall},
                 {0, 80, IllegalFunctionCall},
                 {-1, 0, IllegalFunctionCall},
                 {24.6f, 0, IllegalFunctionCall},
                 {0, -2.5f, IllegalFunctionCall},
                 {40000, 0, Overflow},
                 {0, -1e9f, Overflow},
                 {std::nanf(""), 0, Overflow}};
  for (const auto& c : refused) {
    SCOPED_TRACE(testing::Message() << c.cursorRow << "," << c.cursorColumn);
    // A known starting place, so that the check after the catch shows a refused request leaves the
    // cursor unmoved.
    console.MoveCursor(5, 7);
    try {
      PlaceCursorAt(program, c.cursorRow, c.cursorColumn);
      ADD_FAILURE() << "no fatal error";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.message, c.message);
    }
    ExpectCursorAt(5, 7);
  }
}

TEST_F(ScreenSubroutinesTest, FrameSurroundsATitleWithoutTouchingIt) {
  console.MoveCursor(4, 24);
  console.PrintText("BIBLE NUMBRA COMPUTER GAMES", true);

  DrawFrame(program);

  // clang-format off
  const std::string expected[] = {
  //          1         2         3         4         5         6         7         8
  // 12345678901234567890123456789012345678901234567890123456789012345678901234567890
    "                                                                                ",
    " ****************************************************************************** ",
    " **                                                                          ** ",
    " **                    BIBLE NUMBRA COMPUTER GAMES                           ** ",
    " **                                                                          ** ",
    " ****************************************************************************** ",
    "                                                                                ",
  };
  // clang-format on
  for (int row = 1; row <= 7; ++row) EXPECT_EQ(console.GetScreen().Row(row), expected[row - 1]);
  // The last piece printed is the right-hand pair on row 6, and its line end takes the cursor to
  // row 7, column 1.
  ExpectCursorAt(7, 1);
}

TEST_F(ScreenSubroutinesTest, PauseCountsItsStepsAndNoneBelowOne) {
  const struct {
    float steps;
    std::int64_t counted;
  } cases[] = {{0, 0}, {-3, 0}, {1, 1}, {200, 200}, {500, 500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    // The platform's step count runs on through the loop, so each case is measured as a
    // difference.
    const std::int64_t before = platform.Steps();
    Pause(program, c.steps);
    EXPECT_EQ(platform.Steps() - before, c.counted);
  }
}

TEST_F(ScreenSubroutinesTest, PauseLeavesTypedKeysQueued) {
  platform.Press("7");
  Pause(program, 200);
  EXPECT_EQ(console.PollKey(), "7");
}

TEST_F(ScreenSubroutinesTest, BellSoundsWithoutMovingTheCursor) {
  console.MoveCursor(10, 30);
  Bell(program);
  EXPECT_EQ(platform.Bells(), 1);
  ExpectCursorAt(10, 30);
  EXPECT_EQ(console.GetScreen().Dump(), Screen().Dump());
}

TEST_F(ScreenSubroutinesTest, BellInThePendingWrapColumnStaysThere) {
  // Eighty characters without a line end fill row 1 and leave the cursor waiting there; a bell
  // sent as a print item would move it to row 2.
  console.PrintText(std::string(Screen::Columns, 'X'), false);
  ExpectCursorAt(1, Screen::PendingWrapColumn);

  Bell(program);

  EXPECT_EQ(platform.Bells(), 1);
  ExpectCursorAt(1, Screen::PendingWrapColumn);
  EXPECT_EQ(console.GetScreen().Row(2), std::string(Screen::Columns, ' '));
}

}  // namespace
}  // namespace numbra
