#include "questions/before_move_question.h"

namespace numbra {

void PickQuestionRow(Program&) {}
void AskBeforeMoveQuestion(Program&) {}

}  // namespace numbra
