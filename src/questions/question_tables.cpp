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
  // The columns and rows are the grid's own fixed indices, not values of the
  // game, so they are counted as whole numbers.
  for (int column = 1; column <= 5; ++column) {
    const int lastRow = static_cast<int>(LastRows[column - 1]);
    for (int row = 1; row <= lastRow; ++row) {
      state.Grid[column][row] = ReadQuestionData(state);
      if (column >= WhoColumn) {
        state.Grid[column + static_cast<int>(AnswerColumnOffset)][row] = ReadQuestionData(state);
      }
    }
  }
}

float LastRowOfColumn(float column) {
  return LastRows[GridIndex(column - 1, static_cast<int>(LastRows.size()))];
}

std::string_view& QuestionCell(QuestionGrid& grid, float column, float row) {
  return grid[GridIndex(column, QuestionGridColumns)][GridIndex(row, QuestionGridRows)];
}

std::string_view QuestionCell(const QuestionGrid& grid, float column, float row) {
  return grid[GridIndex(column, QuestionGridColumns)][GridIndex(row, QuestionGridRows)];
}

}  // namespace numbra
