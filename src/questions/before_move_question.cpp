#include "questions/before_move_question.h"

#include <string>

#include "console/line_input.h"
#include "console/random.h"
#include "console/text.h"
#include "questions/question_tables.h"
#include "shell/game_catalogue.h"
#include "shell/screen_subroutines.h"

namespace numbra {
namespace {

// Rows 20 to 22: the player's name, the reminder and the question line.
void ShowQuestion(Program& program) {
  const ProgramState& state = program.state;
  Console& console = program.console;
  PlaceCursorAt(program, 19, 0);
  console.PrintText(" ", false);
  console.PrintText(state.PlayerName, false);
  console.PrintText(",", true);
  console.PrintText(" BEFORE YOUR MOVE IS PRINTED ON THE GAME BOARD YOU MUST ANSWER THE FOLLOWING:",
                    true);
  const Game& game = GameNumbered(state.GameNumber);
  if (game.question == QuestionKind::OneWord) {
    console.PrintText(" IN ONE WORD, ", false);
    console.PrintText(QuestionCell(state.Grid, game.questionColumn, state.QuestionRow), true);
    return;
  }
  console.PrintText(" WHAT IS THE BIBLE BOOK", false);
  console.PrintText(
      game.question == QuestionKind::BookFollows ? " THAT FOLLOWS " : " THAT PRECEEDS ", false);
  console.PrintText(QuestionCell(state.Grid, state.BookColumn, state.QuestionRow), false);
  console.PrintText("?", true);
}

// A wrong answer wipes the whole screen, board included, and leaves the
// message on row 17 above the question that comes again.
void ShowTryAgain(Program& program) {
  Console& console = program.console;
  ClearThroughPlaceCursor(program);
  PlaceCursorAt(program, 16, 10);
  console.PrintText("INCORRECT, TRY AGAIN", true);
  console.PrintText(Blanks(77), true);
  console.PrintText("", true);
}

}  // namespace

std::string_view RightAnswer(const ProgramState& state) {
  const Game& game = GameNumbered(state.GameNumber);
  switch (game.question) {
    case QuestionKind::BookFollows:
      return QuestionCell(state.Grid, state.BookColumn, state.QuestionRow + 1);
    case QuestionKind::BookPrecedes:
      return QuestionCell(state.Grid, state.BookColumn, state.QuestionRow - 1);
    case QuestionKind::OneWord:
      break;
  }
  return QuestionCell(state.Grid, game.questionColumn + AnswerColumnOffset, state.QuestionRow);
}

void PickQuestionRow(Program& program) {
  ProgramState& state = program.state;
  const Game& game = GameNumbered(state.GameNumber);
  // Every draw spans 39 rows; a draw outside the game's range is thrown away
  // and drawn again, so every row of the range stays equally likely.
  for (;;) {
    float row = Floor(static_cast<double>(program.random.NextRandom()) * 39) + 2;
    if (game.books != BookList::None) {
      // The book named has a book before it and one after it.
      if (row >= LastRowOfColumn(state.BookColumn)) continue;
    } else {
      row = row - 1;
      if (row > LastRowOfColumn(game.questionColumn)) continue;
    }
    state.QuestionRow = row;
    return;
  }
}

void AskBeforeMoveQuestion(Program& program) {
  ProgramState& state = program.state;
  Console& console = program.console;
  if (GameNumbered(state.GameNumber).books == BookList::DrawnPerQuestion) {
    state.BookColumn = Floor(static_cast<double>(program.random.NextRandom()) * 2) + 1;
  }
  PickQuestionRow(program);
  // Late in a game the board reaches down towards the question block; these
  // lines blank what lies below the last board row.
  if (state.GuessCount >= 16) {
    console.PrintText(Blanks(78), true);
    console.PrintText(Blanks(77), true);
    console.PrintText("", true);
  }
  for (;;) {
    ShowQuestion(program);
    state.PlayerAnswer = InputText(console);
    if (state.PlayerAnswer == RightAnswer(state)) return;
    ShowTryAgain(program);
  }
}

}  // namespace numbra
