// The game flow: title screen, menu, entry into a game, the game itself, the
// reset after the win and the play-again question. The steps hand over to each
// other through a loop, so any number of games nest nothing.
#pragma once

#include "shell/program.h"

namespace numbra {

enum class FlowStep { TitleScreen, MenuLoop, EnterGame, GameEntry, PlayAgain };

// Runs the flow until the program ends (by a ProgramEnd exception).
[[noreturn]] void RunGameFlow(Program& program);

FlowStep TitleScreen(Program& program);
// One pass of the menu: poll, count, blink the prompt, act on the key.
FlowStep MenuLoop(Program& program);
FlowStep EnterGame(Program& program);
FlowStep GameEntry(Program& program);
// The introduction, the question tables, the name, then the number game up to the win.
void GameStart(Program& program);
FlowStep PlayAgain(Program& program);

// Runs the program and gives its exit status; a fatal error ends with the
// fatal stop.
int RunProgram(Program& program);

}  // namespace numbra
