#include "numbergame/guess_loop.h"

#include <string>

#include "console/line_input.h"
#include "console/text.h"
#include "numbergame/game_board.h"
#include "numbergame/scoring.h"
#include "numbergame/secret_number.h"
#include "questions/before_move_question.h"
#include "shell/screen_subroutines.h"

namespace numbra {
namespace {

constexpr float SetupPauseSteps = 500;
constexpr int PlayerNameLength = 60;
constexpr float LowestGuess = 10000;
constexpr double HighestGuess = 99999;
// Board rows 1 to 21 stand on screen rows 3 to 23; later guesses reuse row 23.
constexpr float LastBoardLine = 21;

const std::string FirstGuessIndent(11, ' ');
const std::string GuessCountLineWipe(69, ' ');
const std::string RowWipe(77, ' ');

}  // namespace

void GameSetup(Program& program) {
  ProgramState& state = program.state;
  Console& console = program.console;
  Pause(program, SetupPauseSteps);
  DrawSecret(state, program.random);
  state.PlayerName = LeftPart(state.TypedName, PlayerNameLength);
  ClearThroughPlaceCursor(program);
  // Only the row is set: the name stands in the column the game's title left.
  state.CursorRow = 2;
  PlaceCursor(program);
  console.PrintText(" ", false);
  console.PrintText(state.PlayerName, true);
  console.PrintText("", true);
  console.PrintText(" I AM THINKING OF A FIVE DIGIT NUMBER (NO DIGIT REPEATED). CAN YOU GUESS IT?",
                    true);
  state.GuessCount = 0;
  GuessLoop(program);
}

void GuessLoop(Program& program) {
  ProgramState& state = program.state;
  for (;;) {
    if (state.GuessCount == 0) {
      FirstGuessInput(program);
    } else {
      NextGuessInput(program);
    }
    if (!IsInGuessRange(state.ValueRead)) continue;
    if (ScoreAcceptedGuess(program)) {
      // The winning guess gets no board row and no question after it.
      WinMessage(program);
      return;
    }
    ShowGuessOnBoard(program);
    AskBeforeMoveQuestion(program);
  }
}

void FirstGuessInput(Program& program) {
  Console& console = program.console;
  console.PrintText("", true);
  console.PrintText("", true);
  console.PrintText(FirstGuessIndent, false);
  program.state.ValueRead = InputNumber(console);
  ClearThroughPlaceCursor(program);
}

void NextGuessInput(Program& program) {
  ProgramState& state = program.state;
  Console& console = program.console;
  PlaceCursorAt(program, state.BoardLine + 2, 0);
  console.PrintText(GuessCountLineWipe, false);
  // The first wipe line does not fit behind the 69 blanks and starts on the
  // next row, so this blanks rows BoardLine + 4 to 23, where the question stood.
  for (float line = 1; line <= 20 - state.BoardLine; ++line) console.PrintText(RowWipe, true);
  DrawBoardHeader(program);
  PlaceCursorAt(program, state.BoardLine + 2, 0);
  console.PrintText(" GUESS ANOTHER NUMBER ", false);
  state.ValueRead = InputNumber(console);
}

bool IsInGuessRange(float value) {
  return value >= LowestGuess && double(value) <= HighestGuess;
}

bool ScoreAcceptedGuess(Program& program) {
  ProgramState& state = program.state;
  state.EnteredGuess = state.ValueRead;
  state.GuessCount = state.GuessCount + 1;
  Bell(program);
  SplitGuess(state, state.EnteredGuess);
  state.BoardLine = state.BoardLine + 1;
  ScoreGuess(state);
  return state.LocatedCount == 5;
}

void ShowGuessOnBoard(Program& program) {
  ProgramState& state = program.state;
  if (state.BoardLine == LastBoardLine + 1) state.BoardLine = LastBoardLine;
  DrawBoardHeader(program);
  WriteBoardRow(program);
  WriteGuessCountLine(program);
}

}  // namespace numbra
