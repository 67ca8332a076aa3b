// The games: everything that tells one from another, in one table read by
// the title screen, the menu, the game entry, the questions and the tests'
// scripted player. Game k is Games[k - 1], and its menu key is the character
// whose code is 48 + k (its digit), as the menu's rule reads a key. Nothing
// else compares or computes with game numbers.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "console/program_end.h"
#include "console/random.h"
#include "shell/question_grid.h"

namespace numbra {

// Row and column are 1-based screen positions of the line's first character.
struct MenuLine {
  const char* text;
  float row;
  float column;
};

// What a game asks before each guess.
enum class QuestionKind {
  BookFollows,   // the book after the one named
  BookPrecedes,  // the book before the one named
  OneWord,       // a clue, answered in one word
};

// Where a book game's books come from.
enum class BookList {
  None,              // a one-word game
  Fixed,             // the one in bookColumn, set by the game's entry
  DrawnPerQuestion,  // either list, drawn anew for each question
};

struct Game {
  MenuLine menuLine;
  // Stands on row 4, inside the frame, from its column on.
  const char* title;
  float titleColumn;
  QuestionKind question;
  BookList books;
  // The question grid's column of a fixed book list, or 0.
  float bookColumn;
  // The question grid's column of a one-word game's clues, or 0; the answers
  // stand AnswerColumnOffset columns further on.
  float questionColumn;
};

// One row a game: its menu line, its title, what it asks and from where.
// clang-format off
inline constexpr auto Games = std::to_array<Game>({
    {{"1 OLD TESTAMENT BOOKS I",    9,  9}, "OLD TESTAMENT BOOKS NUMBRA I",  26,
     QuestionKind::BookFollows,  BookList::Fixed,            OldTestamentColumn, 0},
    {{"2 OLD TESTAMENT BOOKS II",   11, 9}, "OLD TESTAMENT BOOKS NUMBRA II", 26,
     QuestionKind::BookPrecedes, BookList::Fixed,            OldTestamentColumn, 0},
    {{"3 NEW TESTAMENT BOOKS I",    13, 9}, "NEW TESTAMENT BOOKS NUMBRA I",  30,
     QuestionKind::BookFollows,  BookList::Fixed,            NewTestamentColumn, 0},
    {{"4 NEW TESTAMENT BOOKS II",   15, 9}, "NEW TESTAMENT BOOKS NUMBRA II", 26,
     QuestionKind::BookPrecedes, BookList::Fixed,            NewTestamentColumn, 0},
    {{"5 BIBLE BOOKS NUMBRA I",     17, 9}, "BIBLE BOOKS NUMBRA I",          30,
     QuestionKind::BookFollows,  BookList::DrawnPerQuestion, 0,                  0},
    {{"6 BIBLE BOOKS NUMBRA II",    9, 47}, "BIBLE BOOKS NUMBRA II",         26,
     QuestionKind::BookPrecedes, BookList::DrawnPerQuestion, 0,                  0},
    {{"7 BIBLE WHO IS IT NUMBRA",   11, 47}, "BIBLE WHO IS IT NUMBRA",       29,
     QuestionKind::OneWord,      BookList::None,             0,                  WhoColumn},
    {{"8 BIBLE WHERE IS IT NUMBRA", 13, 47}, "BIBLE WHERE IS IT NUMBRA",     26,
     QuestionKind::OneWord,      BookList::None,             0,                  WhereColumn},
    {{"9 BIBLE WHAT IS IT NUMBRA",  15, 47}, "BIBLE WHAT IS IT NUMBRA",      26,
     QuestionKind::OneWord,      BookList::None,             0,                  WhatColumn},
});
// clang-format on

// The menu's last line, under the games of the second column.
inline constexpr MenuLine ExitMenuLine{"0 EXIT TO QBASIC", 17, 47};

// Whether a game has that number: the menu lets only those through.
inline bool IsGameNumber(float number) {
  return number >= 1 && number <= static_cast<float>(Games.size());
}

// The game with that number. The menu lets no other through; any other is a
// fatal "Subscript out of range", as the question grid's are.
inline const Game& GameNumbered(float number) {
  const int index = RoundToInteger(number) - 1;
  if (index < 0 || index >= static_cast<int>(Games.size())) {
    throw FatalError{"Subscript out of range", "Games"};
  }
  return Games[static_cast<std::size_t>(index)];
}

// The key that chooses the game in the menu: the character whose code is 48
// plus the game's number.
inline std::string MenuKeyOf(const Game& game) {
  return std::string(1, static_cast<char>('1' + (&game - Games.data())));
}

}  // namespace numbra
