/*
 * Runs the program as a chain of steps: a step returns the one to go on with, and RunGameFlow
 * calls that next. The way leads from the title to the menu and into a game, and after a win to
 * the play-again question, which goes back to the title or straight into the same game. What
 * passes between the steps lies in ProgramState, above all GameNumber and the cursor fields. The
 * loop is left only by an exception; RunProgram turns ProgramEnd and FatalError into an exit
 * status.
 */
#include "shell/game_flow.h"

#include <string>
#include <string_view>

#include "console/line_input.h"
#include "console/text.h"
#include "numbergame/guess_loop.h"
#include "questions/question_tables.h"
#include "shell/game_catalogue.h"
#include "shell/screen_subroutines.h"

namespace numbra {
namespace {

constexpr float MenuPauseSteps = 200;
constexpr std::string_view ChoicePrompt = "INPUT GAME CHOICE NUMBER";

// The maker's line and postal address under the title.
constexpr const char* CreditMaker = "WRITTEN BY THE NUMBRA WORKSHOP";
constexpr const char* CreditStreet = "POST BOX 0, LANTERNWICK";
constexpr const char* CreditTown = "VALE OF NOWHERE ZZ 00000";

// PlaceCursorAt counts from 0, so the 1-based row 4, column 24 goes in as 3 and 23.
void PrintAt(Program& program, float row, float column, std::string_view text) {
  PlaceCursorAt(program, row - 1, column - 1);
  program.console.PrintText(text, true);
}

void PrintEmptyLines(Console& console, float count) {
  for (float line = 1; line <= count; ++line) console.PrintText("", true);
}

}  // namespace

void RunGameFlow(Program& program) {
  FlowStep step = FlowStep::TitleScreen;
  for (;;) {
    switch (step) {
      case FlowStep::TitleScreen:
        step = TitleScreen(program);
        break;
      case FlowStep::MenuLoop:
        step = MenuLoop(program);
        break;
      case FlowStep::EnterGame:
        step = EnterGame(program);
        break;
      case FlowStep::GameEntry:
        step = GameEntry(program);
        break;
      case FlowStep::PlayAgain:
        step = PlayAgain(program);
        break;
    }
  }
}

FlowStep TitleScreen(Program& program) {
  Console& console = program.console;
  ClearThroughPlaceCursor(program);
  PrintAt(program, 4, 24, "BIBLE NUMBRA COMPUTER GAMES");
  PrintAt(program, 21, 24, CreditMaker);
  // The line break after the text on row 21 has moved the cursor to row 22, so only the column
  // needs setting.
  console.TabTo(30);
  console.PrintText(CreditStreet, true);
  console.TabTo(24);
  console.PrintText(CreditTown, true);
  DrawFrame(program);
  for (const Game& game : Games) {
    PrintAt(program, game.menuLine.row, game.menuLine.column, game.menuLine.text);
  }
  PrintAt(program, ExitMenuLine.row, ExitMenuLine.column, ExitMenuLine.text);
  return FlowStep::MenuLoop;
}

FlowStep MenuLoop(Program& program) {
  ProgramState& state = program.state;
  Console& console = program.console;
  state.MenuKey = UpperCase(console.PollKey());
  // Counted on every pass, key or no key, so the seed depends on how long the player waited: a key
  // at the fourth poll gives 40.
  state.SeedCounter += 10;
  Pause(program, MenuPauseSteps);
  state.CursorRow = 18;
  state.CursorColumn = 24;
  PlaceCursor(program);
  console.PrintText(ChoicePrompt, true);
  Pause(program, MenuPauseSteps);
  // Back to the prompt's start, to write as many blanks over it as it has characters.
  PlaceCursor(program);
  console.PrintText(Blanks(ChoicePrompt.size()), true);
  Pause(program, MenuPauseSteps);
  if (state.MenuKey.empty()) return FlowStep::MenuLoop;
  // Leaves by exception, before the generator is seeded.
  if (state.MenuKey == "0") EndProgram();
  // "7" has code 55 and gives 7; "A" gives 17, which EnterGame turns away. The generator is seeded
  // in both cases.
  state.GameNumber = static_cast<float>(CharCode(state.MenuKey) - 48);
  program.random.SeedRandom(static_cast<double>(state.SeedCounter));
  return FlowStep::EnterGame;
}

FlowStep EnterGame(Program& program) {
  if (!IsGameNumber(program.state.GameNumber)) return FlowStep::MenuLoop;
  ClearThroughPlaceCursor(program);
  DrawFrame(program);
  return FlowStep::GameEntry;
}

FlowStep GameEntry(Program& program) {
  ProgramState& state = program.state;
  // The reset below clears GameNumber, so the entry keeps its own number.
  const float game = state.GameNumber;
  const Game& entry = GameNumbered(game);
  if (entry.books == BookList::Fixed) state.BookColumn = entry.bookColumn;
  // PlaceCursor reads both cursor fields. The column stays set into the number game, which writes
  // the name line in it.
  state.CursorColumn = entry.titleColumn - 1;
  state.CursorRow = 3;
  PlaceCursor(program);
  program.console.PrintText(entry.title, true);
  PrintEmptyLines(program.console, 3);
  GameStart(program);
  // Rewinds the question data as well; without that, the load of the next game would run off its
  // end.
  ResetProgramState(program.state);
  // "Y" leads to EnterGame, which would send a cleared number back to the menu.
  state.GameNumber = game;
  return FlowStep::PlayAgain;
}

void GameStart(Program& program) {
  Console& console = program.console;
  console.PrintText(" THE OBJECT OF THIS GAME IS TO GUESS A FIVE DIGIT NUMBER (NO DIGITS ARE USED",
                    true);
  console.PrintText("", true);
  console.PrintText(" TWICE). YOU MUST ALSO ANSWER BIBLE QUESTIONS THAT APPEAR ON THE SCREEN.",
                    true);
  LoadQuestionTables(program.state);
  PrintEmptyLines(console, 3);
  console.PrintText("WHAT IS YOUR NAME", false);
  program.state.TypedName = InputText(console);
  GameSetup(program);
}

FlowStep PlayAgain(Program& program) {
  ProgramState& state = program.state;
  program.console.PrintText(" DO YOU WANT TO PLAY AGAIN?", false);
  // The question waits for its answer; waiting for a key instead of polling in
  // a tight loop gives the same answer without burning a core.
  for (;;) {
    state.PlayAgainKey = UpperCase(program.console.WaitForKey());
    if (state.PlayAgainKey == "N") return FlowStep::TitleScreen;
    if (state.PlayAgainKey == "Y") return FlowStep::EnterGame;
  }
}

int RunProgram(Program& program) {
  Console& console = program.console;
  try {
    RunGameFlow(program);
  } catch (const ProgramEnd& end) {
    console.Show();
    return end.status;
  } catch (const FatalError& error) {
    // A ProgramEnd thrown during the report is not caught by the handler above, which covers only
    // the outer try block, hence the inner one.
    try {
      console.ReportFatalError(error);
    } catch (const ProgramEnd& end) {
      return end.status;
    }
  }
  return 0;
}

}  // namespace numbra
