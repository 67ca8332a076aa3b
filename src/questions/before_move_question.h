// The scripture question the player must answer before each guess after the
// first.
#pragma once

#include "shell/program.h"

namespace numbra {

// Sets QuestionRow to a random row that the current game may ask.
void PickQuestionRow(Program& program);
// Draws a question, shows it on rows 20 to 22 and reads answers until one is
// right.
void AskBeforeMoveQuestion(Program& program);

}  // namespace numbra
