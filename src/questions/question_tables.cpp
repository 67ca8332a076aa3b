#include "questions/question_tables.h"

#include <algorithm>
#include <array>

#include "console/program_end.h"
#include "console/random.h"
#include "questions/question_data.h"

namespace numbra {
namespace {

// The last row of columns 1 to 5 (both book lists, who, where, what).
constexpr std::array<float, 5> LastRows = {41, 29, 36, 18, 18};

// Out of line: the error's texts are built only when it is raised, and the
// index checks stay small.
[[noreturn, gnu::noinline]] void SubscriptOutOfRange() {
  throw FatalError{"Subscript out of range", "QuestionGrid"};
}

int GridIndex(float value, int size) {
  const int index = RoundToInteger(value);
  if (index < 0 || index >= size) SubscriptOutOfRange();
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

// The cells a load fills, as they stand after a load from the start of the
// data, made once.
const QuestionGrid& GridLoadedFromStart() {
  static const QuestionGrid loaded = [] {
    QuestionGrid grid{};
    const std::string_view* next = QuestionData.data();
    FillGrid(grid, [&next] { return *next++; });
    return grid;
  }();
  return loaded;
}

// Copies rows 1 to lastRow of one column.
void CopyRows(const QuestionGrid& from, QuestionGrid& to, int column, int lastRow) {
  std::copy_n(from[column].begin() + 1, lastRow, to[column].begin() + 1);
}

}  // namespace

void LoadQuestionTables(ProgramState& state) {
  // Every load the game makes reads from the start of the data and always
  // reads the same texts into the same cells: it takes them from the grid
  // that load gives, a column's rows at a time, and moves the position on
  // once by their number. A load from anywhere else reads one by one, up to
  // the fatal error.
  if (state.QuestionDataPosition == 0) {
    const QuestionGrid& loaded = GridLoadedFromStart();
    for (int column = 1; column <= 5; ++column) {
      const int lastRow = static_cast<int>(LastRows[column - 1]);
      CopyRows(loaded, state.Grid, column, lastRow);
      if (column >= WhoColumn) {
        CopyRows(loaded, state.Grid, column + static_cast<int>(AnswerColumnOffset), lastRow);
      }
    }
    state.QuestionDataPosition = static_cast<float>(TextsPerLoad);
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
