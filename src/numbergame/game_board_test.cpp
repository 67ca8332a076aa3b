/*
 * Draws the board and the win line on a headless platform's screen and compares the cells and the
 * cursor with what the player should see. The tests put counts straight into the program state, so
 * no guess is typed or scored and the counts need not fit any secret. The drawing functions then
 * read that state; of it, the tests expect only BoardLine to change, when it has run past the last
 * board row.
 */
#include "numbergame/game_board.h"

#include <gtest/gtest.h>

#include "numbergame/guess_loop.h"
#include "testing/headless_platform.h"
#include "testing/screen_picture.h"

namespace numbra {

using test_support::FillScreen;
using test_support::HeadlessPlatform;
using test_support::Picture;

namespace {

class GameBoard : public testing::Test {
 protected:
  // A scored guess as ScoreAcceptedGuess leaves it, ready for the board.
  void Scored(float guessCount, float boardLine, float guess, float matched, float located) {
    program.state.GuessCount = guessCount;
    program.state.BoardLine = boardLine;
    program.state.EnteredGuess = guess;
    program.state.MatchedCount = matched;
    program.state.LocatedCount = located;
  }

  Screen& screen() { return console.GetScreen(); }

  // The order matters: members are built as declared, and console needs platform just as program
  // needs console.
  HeadlessPlatform platform;
  Console console{platform};
  Program program{console};
};

TEST_F(GameBoard, FirstGuessGoesOnRowThreeUnderTheHeaderWithItsCountBelow) {
  Scored(1, 1, 54321, 5, 1);
  ShowGuessOnBoard(program);
  EXPECT_EQ(Picture(screen()),
            "02|            YOU GUESSED:      YOU MATCHED:          AND YOU LOCATED:\n"
            "03|             54321                5                 1\n"
            "04|            NUMBER OF GUESSES:  1\n"
            "cursor 5,1\n");
  // The guess digits stand in columns 14 to 18 between blanks, the counts in
  // columns 35 and 53.
  EXPECT_EQ(screen().Row(3).substr(12, 7), " 54321 ");
  // The 12 blanks, the number with its sign position and trailing blank (7) and the gap of 14 fill
  // columns 1 to 33; the sign position is 34, the digit 35.
  EXPECT_EQ(screen().Cell(3, 35), '5');
  EXPECT_EQ(screen().Cell(3, 53), '1');
}

TEST_F(GameBoard, AGuessWithAFractionPushesTheRestOfItsRowRight) {
  // 12345.5 takes seven characters instead of five, so both counts stand two columns further
  // right, in 37 and 55.
  Scored(3, 3, 12345.5f, 4, 4);
  ShowGuessOnBoard(program);
  EXPECT_EQ(screen().Row(5).substr(0, 58),
            "             12345.5                4                 4   ");
  EXPECT_EQ(screen().Row(6).substr(0, 35), "            NUMBER OF GUESSES:  3  ");
}

TEST_F(GameBoard, TheHeaderStepOnlyMovesOverRowOne) {
  FillScreen(screen(), '#');
  DrawBoardHeader(program);
  EXPECT_EQ(screen().Row(1), std::string(80, '#'));
  // The header is 68 characters long; the 12 marks left behind it show that the line end does not
  // blank the rest of the row.
  EXPECT_EQ(screen().Row(2), std::string(BoardHeader) + std::string(12, '#'));
  EXPECT_EQ(screen().CursorRow(), 3);
  EXPECT_EQ(screen().CursorColumn(), 1);
}

// The 22nd accepted guess is put back on board row 21 (screen row 23); its
// count line then stands on row 24, and that line's end scrolls the window.
TEST_F(GameBoard, RowTwentyThreeIsReusedAndTheCountLineScrollsTheWindow) {
  // Printed without line ends, so that filling row 24 does not scroll the window before the test
  // starts.
  for (int row = 3; row <= 24; ++row) {
    console.MoveCursor(row, 1);
    console.PrintText("OLD ROW " + std::to_string(row), false);
  }
  console.MoveCursor(25, 1);
  console.PrintText("ROW 25 NEVER SCROLLS", false);
  // BoardLine 22 is lowered to 21, so the guess goes on row 21 + 2 = 23 over the old text there.
  // The scroll then lifts rows 2 to 24 by one: the header lands on row 1, the guess on 22 and the
  // count line on 23, while row 25 stays.
  Scored(22, 22, 98765, 2, 0);
  ShowGuessOnBoard(program);
  EXPECT_EQ(program.state.BoardLine, 21);
  EXPECT_EQ(Picture(screen()),
            "01|            YOU GUESSED:      YOU MATCHED:          AND YOU LOCATED:\n"
            "02|OLD ROW 3\n"
            "03|OLD ROW 4\n"
            "04|OLD ROW 5\n"
            "05|OLD ROW 6\n"
            "06|OLD ROW 7\n"
            "07|OLD ROW 8\n"
            "08|OLD ROW 9\n"
            "09|OLD ROW 10\n"
            "10|OLD ROW 11\n"
            "11|OLD ROW 12\n"
            "12|OLD ROW 13\n"
            "13|OLD ROW 14\n"
            "14|OLD ROW 15\n"
            "15|OLD ROW 16\n"
            "16|OLD ROW 17\n"
            "17|OLD ROW 18\n"
            "18|OLD ROW 19\n"
            "19|OLD ROW 20\n"
            "20|OLD ROW 21\n"
            "21|OLD ROW 22\n"
            "22|             98765                2                 0\n"
            "23|            NUMBER OF GUESSES:  22\n"
            "25|ROW 25 NEVER SCROLLS\n"
            "cursor 24,1\n");
}

TEST_F(GameBoard, BoardLineTwentyOneStaysAndWritesOnRowTwentyThree) {
  // 21 is the last board line that is used as it is; only 22 is pulled back.
  Scored(21, 21, 13579, 3, 1);
  ShowGuessOnBoard(program);
  EXPECT_EQ(program.state.BoardLine, 21);
  // The count line on row 24 scrolls the window, so the row moves up to 22.
  EXPECT_EQ(screen().Row(22).substr(0, 54),
            "             13579                3                 1 ");
  EXPECT_EQ(screen().Row(23).substr(0, 35), "            NUMBER OF GUESSES:  21 ");
}

TEST_F(GameBoard, WinLineCountsTheTriesOnRowTwentyThreeAndKeepsTheCursorBehind) {
  FillScreen(screen(), '#');
  program.state.GuessCount = 7;
  WinMessage(program);
  // 18 characters of text, 3 for the number with its blanks and 7 for the ending make 28, so 52
  // marks remain and the cursor waits in column 29.
  EXPECT_EQ(screen().Row(23), " YOU GUESSED IT IN 7 TRIES! " + std::string(52, '#'));
  EXPECT_EQ(screen().CursorRow(), 23);
  EXPECT_EQ(screen().CursorColumn(), 29);
}

TEST_F(GameBoard, WinLineSaysTriesForOneTryToo) {
  program.state.GuessCount = 1;
  WinMessage(program);
  // The 29th character is the untouched blank under the cursor, not part of the message.
  EXPECT_EQ(screen().Row(23).substr(0, 29), " YOU GUESSED IT IN 1 TRIES!  ");
}

}  // namespace
}  // namespace numbra
