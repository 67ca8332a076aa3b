#include "vt_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace numbra::bench {
namespace {

std::string Blanks(int count) {
  return std::string(count, ' ');
}

TEST(VtScreen, PrintsAtTheAddressedCell) {
  VtScreen screen(25, 80);
  screen.Feed("\x1b[19;25HINPUT");
  EXPECT_EQ(screen.Row(19), Blanks(24) + "INPUT" + Blanks(51));
  EXPECT_EQ(screen.CursorRow(), 19);
  EXPECT_EQ(screen.CursorColumn(), 30);
}

// ncurses draws runs of one character with "repeat" and blanks the end of a
// row with "erase in line".
TEST(VtScreen, RepeatsTheLastCharacterAndErasesToTheEndOfTheRow) {
  VtScreen screen(25, 80);
  screen.Feed("\x1b[2;2H*\x1b[75b");
  EXPECT_EQ(screen.Row(2), " " + std::string(76, '*') + Blanks(3));
  screen.Feed("\x1b[2;10H\x1b[K");
  EXPECT_EQ(screen.Row(2), " " + std::string(8, '*') + Blanks(71));
}

// Writing in the last column leaves the cursor there; only the next
// character goes to the next row.
TEST(VtScreen, WrapsOnlyWhenTheNextCharacterComes) {
  VtScreen screen(25, 80);
  screen.Feed("\x1b[1;80HA");
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 80);
  screen.Feed("B");
  EXPECT_EQ(screen.Cell(1, 80), 'A');
  EXPECT_EQ(screen.Cell(2, 1), 'B');
}

TEST(VtScreen, ScrollsOnlyInsideTheScrollRegion) {
  VtScreen screen(25, 80);
  screen.Feed("\x1b[1;1HTOP\x1b[25;1HBOTTOM\x1b[1;24r\x1b[24;1H\n");
  EXPECT_EQ(screen.Row(1), Blanks(80));
  EXPECT_TRUE(screen.Row(25).starts_with("BOTTOM"));
  EXPECT_EQ(screen.UnknownSequences(), 0);
}

TEST(VtScreen, ClearsTheScreenAndCountsUnknownSequences) {
  VtScreen screen(25, 80);
  screen.Feed("ABC\x1b[H\x1b[2J\x1b[?25l\x1b[4 q\x1b[0m\x1b[5~");
  EXPECT_FALSE(screen.Shows("ABC"));
  EXPECT_EQ(screen.UnknownSequences(), 1);
}

}  // namespace
}  // namespace numbra::bench
