#include "questions/question_tables.h"

#include <array>

#include "console/program_end.h"
#include "console/random.h"
#include "questions/question_data.h"

namespace numbra {
namespace {

// The last row of columns 1 to 5 (both book lists, who, where, what).
constexpr std::array<float, 5> LastRows = {41, 29, 36, 18, 18};

int GridIndex(float value, int size) {
  const int index = RoundToInteger(value);
  if (index < 0 || index >= size) throw FatalError{"Subscript out of range", "QuestionGrid"};
  return index;
}

}  // namespace

void LoadQuestionTables(ProgramState& state) {
  for (float column = 1; column <= 5; ++column) {
    const float lastRow = LastRowOfColumn(column);
    for (float row = 1; row <= lastRow; ++row) {
      QuestionCell(state.Grid, column, row) = ReadQuestionData(state);
      if (column >= WhoColumn) {
        QuestionCell(state.Grid, column + AnswerColumnOffset, row) = ReadQuestionData(state);
      }
    }
  }
}

float LastRowOfColumn(float column) {
  return LastRows[GridIndex(column - 1, static_cast<int>(LastRows.size()))];
}

std::string& QuestionCell(QuestionGrid& grid, float column, float row) {
  return grid[GridIndex(column, QuestionGridColumns)][GridIndex(row, QuestionGridRows)];
}

const std::string& QuestionCell(const QuestionGrid& grid, float column, float row) {
  return grid[GridIndex(column, QuestionGridColumns)][GridIndex(row, QuestionGridRows)];
}

}  // namespace numbra
