/*
 * Checks one row of printable, control and non-ASCII cells against the text ShownRow gives.
 */
#include "web/screen_cells.h"

#include <gtest/gtest.h>

namespace numbra::web {
namespace {

TEST(ScreenCells, RowShowsOnlyPrintableAscii) {
  Screen screen;
  screen.SetCell(3, 1, 'A');
  screen.SetCell(3, 2, '\x1b');
  screen.SetCell(3, 3, '<');
  screen.SetCell(3, 4, char(0xe9));
  screen.SetCell(3, 80, '~');
  const std::string row = ShownRow(screen, 3);
  ASSERT_EQ(row.size(), 80u);
  // Columns 2 and 4 come back blank, while '<' passes unescaped.
  EXPECT_EQ(row.substr(0, 4), "A < ");
  EXPECT_EQ(row.back(), '~');
}

}  // namespace
}  // namespace numbra::web
