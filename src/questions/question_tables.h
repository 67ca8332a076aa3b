// The built-in question tables: both book lists, the who, where and what
// questions and their answers, read into QuestionGrid at every game start.
//
// The columns are those of DataColumns (shell/question_grid.h): column 1 is
// the Old Testament list (rows 1 to 41), column 2 the New Testament list
// (rows 1 to 29); columns 3, 4 and 5 hold the who (rows 1 to 36), where and
// what questions (rows 1 to 18), and the answer to the question in column c
// sits in column c + 4 of the same row. Column 0, column 6, row 0 and every
// row below a column's last one stay empty.
#pragma once

#include <string_view>

#include "shell/program_state.h"

namespace numbra {

// Fills the grid from the read position of the built-in question data, which
// is at its start on every game start (program start or the reset after a win).
void LoadQuestionTables(ProgramState& state);

// The last row filled in a column of a book list or of clues (a column of
// DataColumns); any other column is a fatal "Subscript out of range".
float LastRowOfColumn(float column);

// The cell at a column and row held as the program's numbers. An index outside
// the grid is a fatal "Subscript out of range"; the game never makes one.
std::string_view& QuestionCell(QuestionGrid& grid, float column, float row);
std::string_view QuestionCell(const QuestionGrid& grid, float column, float row);

}  // namespace numbra
