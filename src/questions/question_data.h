// The built-in question data: every text of the question tables as one fixed
// sequence, in the order the table load takes them. The program reads it like
// a tape, through QuestionDataPosition in the program state, so the reset
// between two games rewinds it together with everything else.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shell/program_state.h"

namespace numbra {

// One text for each cell of a book list, two (the clue and its answer) for
// each row of clues: 41 Old Testament entries, 29 New Testament entries, then
// the pairs, 36 who, 18 where and 18 what.
inline constexpr int QuestionDataCount = [] {
  int count = 0;
  for (const DataColumn& data : DataColumns) {
    count += static_cast<int>(data.lastRow) * (data.clues ? 2 : 1);
  }
  return count;
}();

extern const std::array<std::string_view, QuestionDataCount> QuestionData;

// The text at the read position; the position moves on past it. Reading past
// the last text is a fatal "Out of DATA", which the game never asks for.
std::string_view ReadQuestionData(ProgramState& state);

}  // namespace numbra
