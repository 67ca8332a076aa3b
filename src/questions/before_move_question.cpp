#include "questions/before_move_question.h"

#include <string>

#include "console/line_input.h"
#include "console/random.h"
#include "questions/question_tables.h"
#include "shell/screen_subroutines.h"

namespace numbra {
namespace {

// Games 1, 3 and 5 ask for the book after the one named, games 2, 4 and 6 for
// the book before it; games 7, 8 and 9 ask a clue answered in one word.
enum class QuestionForm { BookFollows, BookPrecedes, OneWord };

QuestionForm FormOfGame(float game) {
  if (game == 1 || game == 3 || game == 5) return QuestionForm::BookFollows;
  if (game == 2 || game == 4 || game == 6) return QuestionForm::BookPrecedes;
  return QuestionForm::OneWord;
}

// The blanks that wipe a row, taken from one text rather than made anew.
std::string_view Blanks(std::size_t count) {
  static constexpr std::string_view Row =
      "                                                                                ";
  return Row.substr(0, count);
}

// A one-word game keeps its questions in column GameNumber - 4 and their
// answers in column GameNumber.
constexpr float QuestionColumnOffset = 4;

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
  const QuestionForm form = FormOfGame(state.GameNumber);
  if (form == QuestionForm::OneWord) {
    console.PrintText(" IN ONE WORD, ", false);
    console.PrintText(
        QuestionCell(state.Grid, state.GameNumber - QuestionColumnOffset, state.QuestionRow), true);
    return;
  }
  console.PrintText(" WHAT IS THE BIBLE BOOK", false);
  console.PrintText(form == QuestionForm::BookFollows ? " THAT FOLLOWS " : " THAT PRECEEDS ",
                    false);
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
  switch (FormOfGame(state.GameNumber)) {
    case QuestionForm::BookFollows:
      return QuestionCell(state.Grid, state.BookColumn, state.QuestionRow + 1);
    case QuestionForm::BookPrecedes:
      return QuestionCell(state.Grid, state.BookColumn, state.QuestionRow - 1);
    case QuestionForm::OneWord:
      break;
  }
  return QuestionCell(state.Grid, state.GameNumber, state.QuestionRow);
}

void PickQuestionRow(Program& program) {
  ProgramState& state = program.state;
  // Every draw spans 39 rows; a draw outside the game's range is thrown away
  // and drawn again, so every row of the range stays equally likely.
  for (;;) {
    float row = Floor(static_cast<double>(program.random.NextRandom()) * 39) + 2;
    if (state.BookColumn == 1) {
      state.QuestionRow = row;
      return;
    }
    if (state.BookColumn == 2) {
      if (row > 28) continue;
      state.QuestionRow = row;
      return;
    }
    row = row - 1;
    if (state.GameNumber != 7 && row > 18) continue;
    if (row > 36) continue;
    state.QuestionRow = row;
    return;
  }
}

void AskBeforeMoveQuestion(Program& program) {
  ProgramState& state = program.state;
  Console& console = program.console;
  if (state.GameNumber == 5 || state.GameNumber == 6) {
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
