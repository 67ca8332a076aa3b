/*
 * Copies the question texts into the grid and looks cells up by the program's float numbers. The
 * load and LastRowOfColumn both go by DataColumns, so the filled rows and the limits given for
 * them stay in step.
 */
#include "questions/question_tables.h"

#include "console/program_end.h"
#include "console/random.h"
#include "questions/question_data.h"

namespace numbra {
namespace {

int GridIndex(float value, int size) {
  // Rounded first, then checked, so the test is on the very index that is used.
  const int index = RoundToInteger(value);
  if (index < 0 || index >= size) throw FatalError{"Subscript out of range", "QuestionGrid"};
  return index;
}

}  // namespace

void LoadQuestionTables(ProgramState& state) {
  // The columns and rows are the grid's own fixed indices, not values of the
  // game, so they are counted as whole numbers.
  for (const DataColumn& data : DataColumns) {
    const int column = static_cast<int>(data.column);
    for (int row = 1; row <= static_cast<int>(data.lastRow); ++row) {
      state.Grid[column][row] = ReadQuestionData(state);
      if (data.clues) {
        // The answer is the next text after its clue: the clue in column 3, row 1 has its answer
        // in column 7, row 1.
        state.Grid[column + static_cast<int>(AnswerColumnOffset)][row] = ReadQuestionData(state);
      }
    }
  }
}

float LastRowOfColumn(float column) {
  for (const DataColumn& data : DataColumns) {
    if (data.column == column) return data.lastRow;
  }
  throw FatalError{"Subscript out of range", "QuestionGrid"};
}

std::string_view& QuestionCell(QuestionGrid& grid, float column, float row) {
  return grid[GridIndex(column, QuestionGridColumns)][GridIndex(row, QuestionGridRows)];
}

std::string_view QuestionCell(const QuestionGrid& grid, float column, float row) {
  return grid[GridIndex(column, QuestionGridColumns)][GridIndex(row, QuestionGridRows)];
}

}  // namespace numbra
