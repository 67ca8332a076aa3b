#include "shell/game_catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace numbra {
namespace {

// The menu key of a game is its digit, and the game with that number is the
// one the key starts.
TEST(GameCatalogue, EachMenuLineStartsWithItsGamesNumber) {
  for (float number = 1; number <= static_cast<float>(Games.size()); ++number) {
    const std::string line = GameNumbered(number).menuLine.text;
    EXPECT_EQ(line.substr(0, 2), std::to_string(int(number)) + " ") << line;
  }
}

// A book game names a list to read its books from, or draws one; a one-word
// game has a column of clues and no book list.
TEST(GameCatalogue, EachGameSaysWhereItsQuestionsComeFrom) {
  for (const Game& game : Games) {
    SCOPED_TRACE(game.title);
    if (game.question == QuestionKind::OneWord) {
      EXPECT_EQ(game.books, BookList::None);
      EXPECT_GE(game.questionColumn, WhoColumn);
      EXPECT_LE(game.questionColumn, WhatColumn);
    } else {
      EXPECT_NE(game.books, BookList::None);
      EXPECT_EQ(game.questionColumn, 0);
      EXPECT_EQ(game.bookColumn != 0, game.books == BookList::Fixed);
    }
  }
}

}  // namespace
}  // namespace numbra
