/*
 * Checks the screen model in three groups: cursor movement with wrapping and scrolling, the report
 * of changed rows, and what a front end shows of cells and cursor. Most tests start from a blank
 * screen or from numbered rows, whose labels reveal where each row went after a scroll. The
 * changed-row tests first take the changes once to set a baseline, since the first take reports
 * every row whatever it holds.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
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
  // The cursor is placed anew for each row because a line end from row 24 on would scroll the
  // labels away. It is left on row 25 in column 6, so tests that care about the position set their
  // own.
  for (int row = 1; row <= Screen::Rows; ++row) {
    screen.SetCursor(row, 1);
    Write(screen, "ROW" + std::to_string(row));
  }
  return screen;
}

// Five characters tell "ROW1 " from "ROW10", which is why the expected one-digit labels carry a
// trailing blank.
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
  // SetCursor takes 81 unchecked, so the pending wrap can be set up without first filling column
  // 80.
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

// The parameter is the row the line end starts from. Rows 24 and 25 must give the same result: one
// scroll, and the cursor on row 24.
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
  // 'X' fills column 80 of row 25 and leaves the wrap pending. 'Y' then triggers the line end,
  // which scrolls the window and moves the cursor up to row 24, so the old row 24 is found on row
  // 23.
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
  // Equality compares cells, cursor and style but not the change bookkeeping, so a cleared screen
  // can equal a new one.
  EXPECT_EQ(screen, Screen{});
}

// PutText writes a row's worth at a time; it must land exactly where the
// same characters written one by one land, through wraps and scrolls.
TEST(Screen, TextLandsWhereItsCharactersWouldOneByOne) {
  std::string text;
  // 250 characters need more than three rows, so from row 23 the text wraps onto row 24 and then
  // scrolls at least twice. As 80 is no multiple of 26, neighbouring full rows start with
  // different letters, and a misplaced row shows up.
  for (int i = 0; i < 250; ++i) text += static_cast<char>('A' + i % 26);
  // The start columns cover a whole free row, a part of one (6 characters from 75), a single cell,
  // and a wrap already pending.
  for (int column : {1, 75, 80, 81}) {
    Screen byText = NumberedRows();
    Screen byChar = NumberedRows();
    byText.SetCursor(23, column);
    byChar.SetCursor(23, column);
    byText.PutText(text);
    Write(byChar, text);
    EXPECT_EQ(byText, byChar) << "from column " << column;
  }
}

// The rows a set of marks holds.
std::set<int> MarkedRows(ChangedRows marks) {
  std::set<int> rows;
  for (int row = 1; row <= Screen::Rows; ++row) {
    if (marks.Has(row)) rows.insert(row);
  }
  return rows;
}

// The rows in which two screens differ.
std::set<int> DifferingRows(const Screen& a, const Screen& b) {
  std::set<int> rows;
  for (int row = 1; row <= Screen::Rows; ++row) {
    if (a.Row(row) != b.Row(row)) rows.insert(row);
  }
  return rows;
}

TEST(ScreenChangedRows, ANewScreenHasEveryRowMarkedAndTakingClearsThem) {
  Screen screen;
  EXPECT_EQ(MarkedRows(screen.TakeChangedRows()).size(), static_cast<std::size_t>(Screen::Rows));
  EXPECT_EQ(MarkedRows(screen.TakeChangedRows()), std::set<int>{});
}

// One write and the exact set of rows it must report; the name appears only in the failure
// message.
struct MarkCase {
  const char* name;
  std::function<void(Screen&)> write;
  std::set<int> marked;
};

std::set<int> RowsFrom(int first, int last) {
  std::set<int> rows;
  for (int row = first; row <= last; ++row) rows.insert(row);
  return rows;
}

// Each write starts from the numbered rows, shown once (marks taken).
const MarkCase MarkCases[] = {
    {"a changing character", [](Screen& s) { s.SetCursor(3, 40), s.PutChar('X'); }, {3}},
    {"the same character again", [](Screen& s) { s.SetCursor(3, 1), s.PutChar('R'); }, {}},
    {"text across a wrap", [](Screen& s) { s.SetCursor(5, 75), s.PutText("ABCDEFGHIJ"); }, {5, 6}},
    {"text as it stands", [](Screen& s) { s.SetCursor(7, 1), s.PutText("ROW7    "); }, {}},
    {"text changing its last character",
     [](Screen& s) { s.SetCursor(7, 1), s.PutText("ROW8"); },
     {7}},
    {"a changing cell", [](Screen& s) { s.SetCell(25, 80, '#'); }, {25}},
    {"the same cell", [](Screen& s) { s.SetCell(12, 1, 'R'); }, {}},
    {"a scroll", [](Screen& s) { s.ScrollWindow(); }, RowsFrom(1, 24)},
    {"a line end that scrolls", [](Screen& s) { s.SetCursor(25, 3), s.LineEnd(); },
     RowsFrom(1, 24)},
    {"a line end that does not", [](Screen& s) { s.SetCursor(10, 3), s.LineEnd(); }, {}},
    {"a clear", [](Screen& s) { s.Clear(); }, RowsFrom(1, 25)},
    {"a cursor move and style",
     [](Screen& s) { s.SetCursor(9, 9), s.SetStyle(CursorStyle::Block); },
     {}},
};

TEST(ScreenChangedRows, AWriteMarksExactlyTheRowsItChanges) {
  for (const MarkCase& mark : MarkCases) {
    Screen screen = NumberedRows();
    // Makes the numbered rows the baseline. Without this take, the one below would be the first
    // and would report all 25 rows.
    screen.TakeChangedRows();
    mark.write(screen);
    // The sets must be equal, so a row rewritten with its own characters counts as a failure if it
    // is reported.
    EXPECT_EQ(MarkedRows(screen.TakeChangedRows()), mark.marked) << mark.name;
  }
}

TEST(ScreenChangedRows, ScrollAndClearLeaveBlankRowsThatStayBlankUnmarked) {
  Screen screen;
  for (int row : {2, 5}) {
    screen.SetCursor(row, 1);
    screen.PutText("TEXT");
  }
  screen.TakeChangedRows();
  screen.ScrollWindow();
  // The texts move from rows 2 and 5 to rows 1 and 4, so those four rows differ. The scroll marks
  // all 24 window rows, but the others were blank and still are, and the comparison drops them.
  EXPECT_EQ(MarkedRows(screen.TakeChangedRows()), (std::set<int>{1, 2, 4, 5}));
  screen.Clear();
  EXPECT_EQ(MarkedRows(screen.TakeChangedRows()), (std::set<int>{1, 4}));
}

// A long run of every kind of write, with the marks taken now and then: each
// time, every row that differs from what was last shown is marked, so a front
// end that passes on only the marked rows shows the screen. (A row written and
// then written back between two showings may be marked too: that costs one
// row, not a wrong screen.)
TEST(ScreenChangedRows, MarksAlwaysCoverWhatChangedSinceTheLastShowing) {
  Screen screen = NumberedRows();
  screen.TakeChangedRows();
  Screen shown = screen;
  // A fixed start value gives the same sequence of numbers in each run, so a failing step can be
  // reproduced.
  std::uint32_t noise = 12345;
  auto next = [&](std::uint32_t range) {
    noise = noise * 1103515245 + 12345;
    // The upper 16 bits are used because the low bits of such a generator repeat after short
    // periods. The result runs from 0 to range - 1.
    return static_cast<int>((noise >> 16) % range);
  };
  for (int step = 0; step < 2000; ++step) {
    // Columns run to 81, so writes also start from a pending wrap.
    screen.SetCursor(1 + next(25), 1 + next(81));
    switch (next(6)) {
      case 0:
        // With just three letters, writes often put back what a cell already held, which exercises
        // rows that are marked but unchanged.
        screen.PutChar(static_cast<char>('A' + next(3)));
        break;
      case 1:
        screen.PutText(
            std::string(static_cast<std::size_t>(next(200)), static_cast<char>('A' + next(3))));
        break;
      case 2:
        screen.SetCell(1 + next(25), 1 + next(80), static_cast<char>('A' + next(3)));
        break;
      case 3:
        screen.LineEnd();
        break;
      case 4:
        // Clears on about one in twenty of these turns, so text can build up in between.
        if (next(20) == 0) screen.Clear();
        break;
      default:
        screen.ScrollWindow();
        break;
    }
    // Takes the changes on about one step in four, so the marks of several writes pile up before a
    // comparison.
    if (next(4) == 0) {
      const std::set<int> marked = MarkedRows(screen.TakeChangedRows());
      const std::set<int> differing = DifferingRows(shown, screen);
      // Asks only that the differing rows are among the marked ones. std::includes needs both
      // ranges sorted, which std::set provides.
      EXPECT_TRUE(std::includes(marked.begin(), marked.end(), differing.begin(), differing.end()))
          << "after step " << step;
      // Renewed only together with a take, so it stays the screen a front end would be showing.
      shown = screen;
    }
  }
}

TEST(ShownScreen, OnlyPrintableAsciiIsShown) {
  EXPECT_EQ(ShownChar('A'), 'A');
  EXPECT_EQ(ShownChar('~'), '~');
  EXPECT_EQ(ShownChar('\033'), ' ');
  EXPECT_EQ(ShownChar('\a'), ' ');
  EXPECT_EQ(ShownChar('\0'), ' ');
  EXPECT_EQ(ShownChar('\177'), ' ');
  // Where char is signed this value is negative and falls below the blank; where it is unsigned it
  // lies above '~'. Either way a blank is shown.
  EXPECT_EQ(ShownChar(static_cast<char>(0x9b)), ' ');
}

TEST(ShownScreen, PendingWrapShowsInTheLastColumn) {
  Screen screen;
  // The cursor itself stays at 81; only the column reported for showing is limited to 80.
  screen.SetCursor(5, Screen::PendingWrapColumn);
  EXPECT_EQ(ShownCursorColumn(screen), 80);
  screen.SetCursor(5, 1);
  EXPECT_EQ(ShownCursorColumn(screen), 1);
}

}  // namespace
}  // namespace numbra
