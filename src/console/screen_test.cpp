#include "console/screen.h"

#include <gtest/gtest.h>

#include <string>

namespace numbra {
namespace {

std::string Blank() {
  return std::string(Screen::Columns, ' ');
}

// Writes the text from the cursor, one character at a time.
void Write(Screen& screen, const std::string& text) {
  for (char c : text) screen.PutChar(c);
}

// A screen whose rows 1 to 25 begin with "ROW1" to "ROW25".
Screen NumberedRows() {
  Screen screen;
  for (int row = 1; row <= Screen::Rows; ++row) {
    screen.SetCursor(row, 1);
    Write(screen, "ROW" + std::to_string(row));
  }
  return screen;
}

std::string RowStart(const Screen& screen, int row) {
  return screen.Row(row).substr(0, 5);
}

TEST(Screen, StartsBlankWithCursorHome) {
  Screen screen;
  for (int row = 1; row <= Screen::Rows; ++row) EXPECT_EQ(screen.Row(row), Blank());
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST(Screen, CharacterInColumn80LeavesThePendingWrapColumn) {
  Screen screen;
  screen.SetCursor(3, 80);
  screen.PutChar('A');
  EXPECT_EQ(screen.Cell(3, 80), 'A');
  EXPECT_EQ(screen.CursorRow(), 3);
  EXPECT_EQ(screen.CursorColumn(), 81);
  EXPECT_TRUE(screen.PendingWrap());
  EXPECT_EQ(screen.Row(4), Blank());
}

TEST(Screen, CharacterAtThePendingWrapColumnGoesToTheNextRow) {
  Screen screen;
  screen.SetCursor(3, 81);
  screen.PutChar('B');
  EXPECT_EQ(screen.Cell(4, 1), 'B');
  EXPECT_EQ(screen.CursorRow(), 4);
  EXPECT_EQ(screen.CursorColumn(), 2);
}

TEST(Screen, LineEndAtThePendingWrapColumnMovesDownOnce) {
  Screen screen;
  screen.SetCursor(3, 81);
  screen.LineEnd();
  EXPECT_EQ(screen.CursorRow(), 4);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST(Screen, LineEndBelowRow24JustMovesDown) {
  Screen screen = NumberedRows();
  screen.SetCursor(23, 7);
  screen.LineEnd();
  EXPECT_EQ(screen.CursorRow(), 24);
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(RowStart(screen, 1), "ROW1 ");
  EXPECT_EQ(RowStart(screen, 24), "ROW24");
}

class ScreenScrollTest : public testing::TestWithParam<int> {};

TEST_P(ScreenScrollTest, LineEndScrollsRowsOneTo24AndKeepsRow25) {
  Screen screen = NumberedRows();
  screen.SetCursor(GetParam(), 10);
  screen.LineEnd();
  EXPECT_EQ(RowStart(screen, 1), "ROW2 ");
  EXPECT_EQ(RowStart(screen, 23), "ROW24");
  EXPECT_EQ(screen.Row(24), Blank());
  EXPECT_EQ(RowStart(screen, 25), "ROW25");
  EXPECT_EQ(screen.CursorRow(), 24);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

INSTANTIATE_TEST_SUITE_P(OnRow24And25, ScreenScrollTest, testing::Values(24, 25));

TEST(Screen, WrappingOffRow25WritesOnRow24AndLeavesRow25) {
  Screen screen = NumberedRows();
  screen.SetCursor(25, 80);
  Write(screen, "XY");
  EXPECT_EQ(screen.Cell(25, 80), 'X');
  EXPECT_EQ(RowStart(screen, 25), "ROW25");
  EXPECT_EQ(RowStart(screen, 23), "ROW24");
  EXPECT_EQ(screen.Row(24), "Y" + Blank().substr(1));
  EXPECT_EQ(screen.CursorRow(), 24);
  EXPECT_EQ(screen.CursorColumn(), 2);
}

TEST(Screen, ClearBlanksAllRowsAndHomesTheCursor) {
  Screen screen = NumberedRows();
  screen.Clear();
  EXPECT_EQ(screen, Screen{});
}

}  // namespace
}  // namespace numbra
