// The scripture question the player must answer before each guess after the
// first.
#pragma once

#include <string_view>

#include "shell/program.h"

namespace numbra {

// Sets QuestionRow to a random row that the current game may ask.
void PickQuestionRow(Program& program);
// The answer the current question expects, from the question tables.
std::string_view RightAnswer(const ProgramState& state);
// Draws a question, shows it on rows 20 to 22 and reads answers until one is
// right.
void AskBeforeMoveQuestion(Program& program);

}  // namespace numbra
