#include "shell/game_catalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "console/text.h"

namespace numbra {
namespace {

// The menu line of a game starts with its menu key, and the menu's rule (the
// key's character code minus 48) reads that key as the game's number.
TEST(GameCatalogue, EachMenuLineStartsWithTheKeyThatChoosesItsGame) {
  for (const Game& game : Games) {
    const std::string line = game.menuLine.text;
    EXPECT_EQ(line.substr(0, 2), MenuKeyOf(game) + " ") << line;
    const auto number = static_cast<float>(CharCode(MenuKeyOf(game)) - 48);
    EXPECT_TRUE(IsGameNumber(number)) << line;
    EXPECT_EQ(&GameNumbered(number), &game) << line;
  }
  EXPECT_FALSE(IsGameNumber(0));
  EXPECT_FALSE(IsGameNumber(static_cast<float>(Games.size() + 1)));
}

// Whether the question data fills the column, and with clues or with books.
const DataColumn* FilledColumn(float column) {
  for (const DataColumn& data : DataColumns) {
    if (data.column == column) return &data;
  }
  return nullptr;
}

// A book game names a book list to read its books from, or draws one; a
// one-word game has a column of clues and no book list.
TEST(GameCatalogue, EachGameSaysWhereItsQuestionsComeFrom) {
  for (const Game& game : Games) {
    SCOPED_TRACE(game.title);
    if (game.question == QuestionKind::OneWord) {
      EXPECT_EQ(game.books, BookList::None);
      const DataColumn* clues = FilledColumn(game.questionColumn);
      ASSERT_NE(clues, nullptr);
      EXPECT_TRUE(clues->clues);
    } else {
      EXPECT_NE(game.books, BookList::None);
      EXPECT_EQ(game.questionColumn, 0);
      EXPECT_EQ(game.bookColumn != 0, game.books == BookList::Fixed);
      if (game.books == BookList::Fixed) {
        const DataColumn* books = FilledColumn(game.bookColumn);
        ASSERT_NE(books, nullptr);
        EXPECT_FALSE(books->clues);
      }
    }
  }
}

}  // namespace
}  // namespace numbra
