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

// The columns and rows are the grid's own fixed indices, not values of the
// game, so they are counted as whole numbers. Each text is taken by read().
template <typename Read>
void FillGrid(QuestionGrid& grid, Read read) {
  for (int column = 1; column <= 5; ++column) {
    const int lastRow = static_cast<int>(LastRows[column - 1]);
    for (int row = 1; row <= lastRow; ++row) {
      grid[column][row] = read();
      if (column >= WhoColumn) grid[column + AnswerColumnOffset][row] = read();
    }
  }
}

// Every text of the data: both book lists, and each question with its answer.
constexpr int TextsPerLoad = [] {
  int texts = 0;
  for (int column = 1; column <= 5; ++column) {
    texts += static_cast<int>(LastRows[column - 1]) * (column >= WhoColumn ? 2 : 1);
  }
  return texts;
}();
static_assert(TextsPerLoad <= QuestionDataCount);

}  // namespace

void LoadQuestionTables(ProgramState& state) {
  // The load reads a fixed number of texts. When all of them are there from a
  // whole read position, they are taken straight off the data and the
  // position moves on once by their number, exactly what reading them one by
  // one gives; otherwise they are read one by one, up to the fatal error.
  const float start = state.QuestionDataPosition;
  if (start >= 0 && start <= static_cast<float>(QuestionDataCount - TextsPerLoad) &&
      start == static_cast<float>(static_cast<int>(start))) {
    const std::string_view* next = QuestionData.data() + static_cast<int>(start);
    FillGrid(state.Grid, [&next] { return *next++; });
    state.QuestionDataPosition = start + static_cast<float>(TextsPerLoad);
    return;
  }
  FillGrid(state.Grid, [&state] { return ReadQuestionData(state); });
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
