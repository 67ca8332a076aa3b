#include "numbergame/guess_loop.h"

#include <gtest/gtest.h>

#include <string>

#include "numbergame/game_board.h"
#include "questions/question_tables.h"
#include "testing/headless_platform.h"
#include "testing/screen_picture.h"

namespace numbra {

using test_support::FillScreen;
using test_support::HeadlessPlatform;
using test_support::Picture;
using test_support::ScriptEnded;
using test_support::WatchScreens;

namespace {

std::string Blanks(int count) {
  return std::string(count, ' ');
}
std::string Junk(int count) {
  return std::string(count, '#');
}

class GuessLoopTest : public testing::Test {
 protected:
  // Game 1 as its entry leaves it: title column 26, Old Testament list, the
  // question tables loaded; the secret is 12345.
  GuessLoopTest() {
    ProgramState& state = program.state;
    state.GameNumber = 1;
    state.BookColumn = 1;
    state.CursorColumn = 25;
    LoadQuestionTables(state);
    state.SecretNumber = {1, 2, 3, 4, 5};
  }

  // The loop as it stands in the middle of a game, after a right answer.
  void MidGame(float guessCount, float boardLine) {
    program.state.GuessCount = guessCount;
    program.state.BoardLine = boardLine;
  }

  // Runs the guess loop until it returns (true) or waits for a key that the
  // script does not have (false).
  bool RunGuessLoop() {
    try {
      GuessLoop(program);
      return true;
    } catch (const ScriptEnded&) {
      return false;
    }
  }

  Screen& screen() { return console.GetScreen(); }

  HeadlessPlatform platform;
  Console console{platform};
  Program program{console};
};

TEST(GuessRange, AcceptsOnlyFiveDigitNumbers) {
  for (float accepted : {10000.0f, 10000.5f, 12345.0f, 99998.5f, 99999.0f}) {
    EXPECT_TRUE(IsInGuessRange(accepted)) << accepted;
  }
  for (float rejected : {9999.0f, 9999.5f, 99999.5f, 100000.0f, 0.0f, -12345.0f, 1e30f}) {
    EXPECT_FALSE(IsInGuessRange(rejected)) << rejected;
  }
}

TEST_F(GuessLoopTest, SetupPausesThenDrawsTheSecretAndShowsTheIntroduction) {
  program.state.TypedName = "Ruth";
  program.random.SeedRandom(10);
  std::uint32_t stateDuringPause = 0;
  WatchScreens watch(platform, [&](const Screen&) {
    if (platform.Steps() == 0) stateDuringPause = program.random.RandomState;
  });
  program.state.SecretNumber = {};
  EXPECT_THROW(GameSetup(program), ScriptEnded);
  EXPECT_EQ(platform.Steps(), 500);
  EXPECT_EQ(stateDuringPause, 0x402400u);  // nothing drawn before the pause
  EXPECT_EQ(program.state.SecretNumber, (std::array<float, 5>{6, 3, 5, 9, 1}));
  EXPECT_EQ(program.state.PlayerName, "Ruth");
  EXPECT_EQ(Picture(screen()),
            "03|                          Ruth\n"
            "05| I AM THINKING OF A FIVE DIGIT NUMBER (NO DIGIT REPEATED). CAN YOU GUESS IT?\n"
            "08|           ?\n"
            "cursor 8,14\n");
}

TEST_F(GuessLoopTest, ANameOverSixtyCharactersIsCutAndMovedToTheNextRow) {
  const std::string sixty = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz01234567";
  program.state.TypedName = sixty + "89ZZZ";
  EXPECT_THROW(GameSetup(program), ScriptEnded);
  EXPECT_EQ(program.state.PlayerName, sixty);
  EXPECT_EQ(program.state.TypedName, sixty + "89ZZZ");
  // Sixty characters do not fit behind the blank in column 26, so the name
  // and everything after it stand one row lower.
  EXPECT_EQ(Picture(screen()),
            "04|" + sixty +
                "\n"
                "06| I AM THINKING OF A FIVE DIGIT NUMBER (NO DIGIT REPEATED). CAN YOU GUESS IT?\n"
                "09|           ?\n"
                "cursor 9,14\n");
}

TEST_F(GuessLoopTest, RejectedFirstGuessesClearTheScreenAndAskAgainOnRowThree) {
  FillScreen(screen(), '#');
  platform.Type("9999\r9999.5\r99999.5\r100000\r0\r-12345\r");
  EXPECT_FALSE(RunGuessLoop());
  EXPECT_EQ(program.state.GuessCount, 0);
  EXPECT_EQ(program.state.BoardLine, 0);
  EXPECT_EQ(platform.Bells(), 0);
  EXPECT_EQ(Picture(screen()),
            "03|           ?\n"
            "cursor 3,14\n");
}

TEST_F(GuessLoopTest, AFirstGuessThatWinsLeavesOnlyTheWinLine) {
  platform.Type("12345\r");
  EXPECT_TRUE(RunGuessLoop());
  EXPECT_EQ(program.state.GuessCount, 1);
  EXPECT_EQ(platform.Bells(), 1);
  EXPECT_EQ(Picture(screen()),
            "23| YOU GUESSED IT IN 1 TRIES!\n"
            "cursor 23,29\n");
}

TEST_F(GuessLoopTest, TheLowestAndHighestFiveDigitNumbersAreAccepted) {
  for (float guess : {10000.0f, 99999.0f}) {
    ProgramState& state = program.state;
    state.GuessCount = 0;
    state.BoardLine = 0;
    platform.Type(std::to_string(int(guess)) + "\r");
    const auto bellsBefore = platform.Bells();
    EXPECT_FALSE(RunGuessLoop());
    EXPECT_EQ(state.EnteredGuess, guess);
    EXPECT_EQ(state.GuessCount, 1);
    EXPECT_EQ(state.BoardLine, 1);
    EXPECT_EQ(platform.Bells(), bellsBefore + 1);
  }
}

// A rejected later guess counts nothing and is asked for again on the same
// row, whatever BoardLine stands at.
class RejectedLaterGuess : public GuessLoopTest, public testing::WithParamInterface<float> {};

TEST_P(RejectedLaterGuess, IsAskedForAgainOnTheSameRow) {
  const float boardLine = GetParam();
  MidGame(boardLine + 3, boardLine);
  platform.Type("9999\r9999.5\r99999.5\r100000\r0\r-12345\r");
  EXPECT_FALSE(RunGuessLoop());
  EXPECT_EQ(program.state.GuessCount, boardLine + 3);
  EXPECT_EQ(program.state.BoardLine, boardLine);
  EXPECT_EQ(platform.Bells(), 0);
  const int promptRow = int(boardLine) + 3;
  EXPECT_EQ(screen().Row(promptRow), " GUESS ANOTHER NUMBER ? " + Blanks(56));
  EXPECT_EQ(screen().CursorRow(), promptRow);
  EXPECT_EQ(screen().CursorColumn(), 25);
}

INSTANTIATE_TEST_SUITE_P(BoardLines, RejectedLaterGuess, testing::Values(1, 18, 20, 21));

// The prompt after a question: the count line and the question's rows down to
// row 23 are blanked in columns 1 to 77, the header is drawn again.
TEST_F(GuessLoopTest, NextGuessPromptBlanksTheRowsBelowTheBoard) {
  FillScreen(screen(), '#');
  MidGame(5, 5);
  platform.Type("54321\r");
  NextGuessInput(program);
  EXPECT_EQ(program.state.ValueRead, 54321);
  EXPECT_EQ(screen().Row(1), Junk(80));
  EXPECT_EQ(screen().Row(2), BoardHeader + Junk(12));
  for (int row = 3; row <= 7; ++row) EXPECT_EQ(screen().Row(row), Junk(80)) << row;
  EXPECT_EQ(screen().Row(8), " GUESS ANOTHER NUMBER ? 54321" + Blanks(40) + Junk(11));
  for (int row = 9; row <= 23; ++row) EXPECT_EQ(screen().Row(row), Blanks(77) + Junk(3)) << row;
  EXPECT_EQ(screen().Row(24), Junk(80));
  EXPECT_EQ(screen().Row(25), Junk(80));
  EXPECT_EQ(screen().CursorRow(), 9);
  EXPECT_EQ(screen().CursorColumn(), 1);
}

// From BoardLine 18 on the question's rows from row 20 down to the prompt are
// left standing; only the rows below the prompt are blanked.
TEST_F(GuessLoopTest, NextGuessPromptAtBoardLineEighteenLeavesRowTwenty) {
  FillScreen(screen(), '#');
  MidGame(18, 18);
  platform.Type("54321\r");
  NextGuessInput(program);
  EXPECT_EQ(screen().Row(20), Junk(80));
  EXPECT_EQ(screen().Row(21), " GUESS ANOTHER NUMBER ? 54321" + Blanks(40) + Junk(11));
  EXPECT_EQ(screen().Row(22), Blanks(77) + Junk(3));
  EXPECT_EQ(screen().Row(23), Blanks(77) + Junk(3));
  EXPECT_EQ(screen().Row(24), Junk(80));
}

TEST_F(GuessLoopTest, NextGuessPromptAtBoardLineTwentyWritesNoBlankLines) {
  FillScreen(screen(), '#');
  MidGame(20, 20);
  platform.Type("54321\r");
  NextGuessInput(program);
  EXPECT_EQ(screen().Row(22), Junk(80));
  EXPECT_EQ(screen().Row(23), " GUESS ANOTHER NUMBER ? 54321" + Blanks(40) + Junk(11));
  EXPECT_EQ(screen().Row(24), Junk(80));
  EXPECT_EQ(screen().CursorRow(), 24);
}

// At BoardLine 21 the prompt stands on row 24; the line end after the typed
// guess scrolls the window, so the header then shows on rows 1 and 2.
TEST_F(GuessLoopTest, NextGuessPromptAtBoardLineTwentyOneScrollsAfterTheGuess) {
  FillScreen(screen(), '#');
  MidGame(25, 21);
  platform.Type("54321\r");
  NextGuessInput(program);
  EXPECT_EQ(screen().Row(1), BoardHeader + Junk(12));
  EXPECT_EQ(screen().Row(2), Junk(80));
  EXPECT_EQ(screen().Row(22), Junk(80));
  EXPECT_EQ(screen().Row(23), " GUESS ANOTHER NUMBER ? 54321" + Blanks(40) + Junk(11));
  EXPECT_EQ(screen().Row(24), Blanks(80));
  EXPECT_EQ(screen().Row(25), Junk(80));
  EXPECT_EQ(screen().CursorRow(), 24);
}

}  // namespace
}  // namespace numbra
