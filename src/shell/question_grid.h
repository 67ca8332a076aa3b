// The question grid: which of its columns hold the book lists and the clues,
// how far each is filled, and so how large the grid is. The program state
// holds the grid, the question tables fill it from this table, and the
// catalogue names the columns each game reads.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace numbra {

// The two book lists, then the who, where and what clues, whose answers
// stand AnswerColumnOffset columns on.
inline constexpr float OldTestamentColumn = 1;
inline constexpr float NewTestamentColumn = 2;
inline constexpr float WhoColumn = 3;
inline constexpr float WhereColumn = 4;
inline constexpr float WhatColumn = 5;
inline constexpr float AnswerColumnOffset = 4;

// One column the question data fills, from row 1 to its last row; a column
// of clues has each clue's answer AnswerColumnOffset columns on, in the same
// row.
struct DataColumn {
  float column;
  float lastRow;
  bool clues;
};

// The columns in the order the question data holds them: both book lists, then
// the who, where and what clues, each clue followed by its answer.
inline constexpr auto DataColumns = std::to_array<DataColumn>({
    {OldTestamentColumn, 41, false},
    {NewTestamentColumn, 29, false},
    {WhoColumn, 36, true},
    {WhereColumn, 18, true},
    {WhatColumn, 18, true},
});

// The last column a data column fills: its own, or its answers'.
constexpr float LastFilledColumn(const DataColumn& data) {
  return data.clues ? data.column + AnswerColumnOffset : data.column;
}

// Wide and tall enough for every filled cell; column 0 and row 0 stay empty.
// For the question data as the game has it: columns 0 to 9, rows 0 to 41.
inline constexpr int QuestionGridColumns = [] {
  float last = 0;
  for (const DataColumn& data : DataColumns) last = std::max(last, LastFilledColumn(data));
  return static_cast<int>(last) + 1;
}();
inline constexpr int QuestionGridRows = [] {
  float last = 0;
  for (const DataColumn& data : DataColumns) last = std::max(last, data.lastRow);
  return static_cast<int>(last) + 1;
}();
// QuestionGrid[column][row]: book lists, questions and answers. The texts are
// the program's built-in ones, which last as long as it runs, so a cell only
// names its text and filling the grid copies none.
using QuestionGrid =
    std::array<std::array<std::string_view, QuestionGridRows>, QuestionGridColumns>;

}  // namespace numbra
