#include "questions/question_tables.h"

namespace numbra {

void LoadQuestionTables(ProgramState&) {}

}  // namespace numbra
