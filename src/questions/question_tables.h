// The built-in question tables: both book lists, the who, where and what
// questions and their answers, read into QuestionGrid at every game start.
#pragma once

#include "shell/program_state.h"

namespace numbra {

// Fills the grid from the start of the built-in question data.
void LoadQuestionTables(ProgramState& state);

}  // namespace numbra
