// The question grid: which of its columns hold the book lists and the clues,
// and how large it is. The program state holds the grid, the question tables
// fill it, and the catalogue names the columns each game reads.
#pragma once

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

inline constexpr int QuestionGridColumns = 10;
inline constexpr int QuestionGridRows = 42;
// QuestionGrid[column][row]: book lists, questions and answers. The texts are
// the program's built-in ones, which last as long as it runs, so a cell only
// names its text and filling the grid copies none.
using QuestionGrid =
    std::array<std::array<std::string_view, QuestionGridRows>, QuestionGridColumns>;

}  // namespace numbra
