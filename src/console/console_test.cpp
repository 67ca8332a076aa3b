/*
 * These tests drive a Console on a HeadlessPlatform, which scripts the keys and counts bells and
 * steps, and then read the resulting rows and cursor back from the screen model. The fixture
 * builds a new pair for each test, so nothing carries over. Parameterized suites cover the fitting
 * rule and TabTo with tables of start and end positions. Fatal paths end by exception: EndStatus
 * turns ProgramEnd into a status, while ScriptEnded shows that a wait ran out of keys.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "console/keys.h"
#include "console/text.h"
#include "testing/headless_platform.h"

namespace numbra {

using test_support::HeadlessPlatform;
using test_support::ScriptEnded;

namespace {

// Must match the prompt in Console::FatalStop letter for letter.
const std::string HitAnyKey = "Hit any key to return to system";

class ConsoleTest : public testing::Test {
 protected:
  Screen& screen() { return console.GetScreen(); }

  // One row without its trailing blanks.
  std::string Text(int row) {
    std::string text = screen().Row(row);
    // On a blank row find_last_not_of gives npos, and npos + 1 is 0, so the whole text is erased.
    return text.erase(text.find_last_not_of(' ') + 1);
  }

  void ExpectCursorAt(int row, int column) {
    EXPECT_EQ(screen().CursorRow(), row);
    EXPECT_EQ(screen().CursorColumn(), column);
  }

  void FillRow(int row, char c) {
    for (int column = 1; column <= Screen::Columns; ++column) screen().SetCell(row, column, c);
  }

  // The status the program ends with while running the action.
  template <typename Action>
  int EndStatus(Action action) {
    // Only ProgramEnd is caught; a FatalError or ScriptEnded from the action passes through and
    // fails the test.
    try {
      action();
    } catch (const ProgramEnd& end) {
      return end.status;
    }
    ADD_FAILURE() << "the program did not end";
    return -1;
  }

  // Declared before the console, which keeps a reference to it, so it is built first and destroyed
  // last.
  HeadlessPlatform platform;
  Console console{platform};
};

// The 80th character leaves the cursor at 81 without wrapping, so the line end moves down once and
// NEXT lands on row 2, not 3.
TEST_F(ConsoleTest, EightyCharactersFromColumnOneWithLineEndFillExactlyOneRow) {
  const std::string full(80, 'A');
  console.PrintText(full, true);
  console.PrintText("NEXT", false);
  EXPECT_EQ(Text(1), full);
  EXPECT_EQ(Text(2), "NEXT");
  EXPECT_EQ(Text(3), "");
}

TEST_F(ConsoleTest, ItemsWithoutLineEndStandNextToEachOther) {
  console.PrintText("A", false);
  // A number brings its own blanks, here " 5 " and "-3 ", which is what separates the items.
  console.PrintNumber(5, false);
  console.PrintNumber(-3, false);
  console.PrintText("B", true);
  EXPECT_EQ(Text(1), "A 5 -3 B");
  ExpectCursorAt(2, 1);
}

struct FitCase {
  int column;  // cursor column before the item
  int length;
  int row;          // where the item begins
  int startColumn;  // where the item begins
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the case in a
// failure.
void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.length << " characters from column " << c.column;
}

// ConsoleTest already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ConsoleFitTest : public ConsoleTest, public testing::WithParamInterface<FitCase> {};

TEST_P(ConsoleFitTest, ItemThatWouldPassColumn80StartsOnTheNextRow) {
  const FitCase fit = GetParam();
  // The characters all differ, so a shifted or cut item shows.
  const std::string item = std::string("0123456789ABCDEFGHIJ").substr(0, fit.length);
  // Set on the screen itself, because MoveCursor refuses column 81, which one case needs.
  screen().SetCursor(1, fit.column);
  console.PrintText(item, false);
  EXPECT_EQ(screen().Row(fit.row).substr(fit.startColumn - 1, item.size()), item);
  ExpectCursorAt(fit.row, fit.startColumn + fit.length);
}

// An item fits when its length is at most 81 minus the column: 10 from column 71 ends at the
// pending wrap, while from 72 only 9 cells are left.
INSTANTIATE_TEST_SUITE_P(Cases, ConsoleFitTest,
                         testing::Values(FitCase{75, 10, 2, 1}, FitCase{71, 10, 1, 71},
                                         FitCase{72, 10, 2, 1}, FitCase{80, 1, 1, 80},
                                         FitCase{80, 2, 2, 1}, FitCase{81, 1, 2, 1}));

TEST_F(ConsoleTest, NumberIsFittedAsItsWholeTextWithSignAndTrailingBlank) {
  screen().SetCursor(1, 74);
  console.PrintNumber(12345, false);  // " 12345 " just fits
  console.PrintNumber(-3, false);     // from the pending-wrap column
  EXPECT_EQ(screen().Row(1).substr(73), " 12345 ");
  EXPECT_EQ(Text(2), "-3");
  ExpectCursorAt(2, 4);
}

TEST_F(ConsoleTest, ItemLongerThan80FromColumnOneWrapsByTheCharacterRule) {
  const std::string item = std::string(80, 'L') + "TAIL";
  console.PrintText(item, false);
  EXPECT_EQ(Text(1), std::string(80, 'L'));
  EXPECT_EQ(Text(2), "TAIL");
  ExpectCursorAt(2, 5);
}

TEST_F(ConsoleTest, ItemLongerThan80FromAnotherColumnStartsOnTheNextRow) {
  screen().SetCursor(1, 5);
  // The 84 characters exceed the 76 cells left from column 5, so a line end comes first and row 1
  // stays blank.
  console.PrintText(std::string(80, 'L') + "TAIL", false);
  EXPECT_EQ(Text(1), "");
  EXPECT_EQ(Text(2), std::string(80, 'L'));
  EXPECT_EQ(Text(3), "TAIL");
}

TEST_F(ConsoleTest, EmptyTextOnlyEndsTheLineAndMovesDownOnceFromThePendingWrap) {
  console.PrintText(std::string(80, 'A'), false);
  // An empty text needs no room: 0 is not more than the 81 - 81 = 0 cells left, so the cursor
  // stays.
  console.PrintText("", false);
  ExpectCursorAt(1, 81);
  console.PrintText("", true);
  ExpectCursorAt(2, 1);
  console.PrintText("", true);
  ExpectCursorAt(3, 1);
  EXPECT_EQ(Text(2), "");
}

TEST_F(ConsoleTest, CharacterAtThePendingWrapGoesToTheNextRow) {
  console.PrintText(std::string(80, 'A'), false);
  console.WriteChar('Z');
  EXPECT_EQ(Text(2), "Z");
  ExpectCursorAt(2, 2);
}

TEST_F(ConsoleTest, LineEndOnRow25ScrollsTheWindowAndKeepsRow25) {
  console.PrintText("TOP", true);
  console.PrintText("SECOND", false);
  console.MoveCursor(24, 1);
  console.PrintText("WINDOW BOTTOM", false);
  console.MoveCursor(25, 1);
  // The line end here moves rows 2 to 24 up by one, which drops TOP, and puts the cursor on row
  // 24.
  console.PrintText("STATUS", true);
  EXPECT_EQ(Text(1), "SECOND");
  EXPECT_EQ(Text(23), "WINDOW BOTTOM");
  EXPECT_EQ(Text(24), "");
  EXPECT_EQ(Text(25), "STATUS");
  ExpectCursorAt(24, 1);
}

struct TabCase {
  int column;  // cursor column before, on row 1
  int target;  // the argument of TabTo
  int row;     // cursor after
  int endColumn;
};

void PrintTo(const TabCase& c, std::ostream* os) {
  *os << "TabTo(" << c.target << ") from column " << c.column;
}

class ConsoleTabTest : public ConsoleTest, public testing::WithParamInterface<TabCase> {};

// Rows 1 and 2 are full of X, so every blank that TabTo prints shows.
TEST_P(ConsoleTabTest, PrintsBlanksUpToTheTargetColumn) {
  const TabCase tab = GetParam();
  FillRow(1, 'X');
  FillRow(2, 'X');
  screen().SetCursor(1, tab.column);
  console.TabTo(tab.target);
  ExpectCursorAt(tab.row, tab.endColumn);
  // After a line end the blanks start in column 1 of row 2; from 35 to 30 that makes 30 - 1 = 29.
  const int blankFrom = tab.row == 1 ? tab.column : 1;
  std::string expected(80, 'X');
  expected.replace(blankFrom - 1, tab.endColumn - blankFrom, tab.endColumn - blankFrom, ' ');
  EXPECT_EQ(screen().Row(tab.row), expected);
  if (tab.row == 2) {
    EXPECT_EQ(screen().Row(1), std::string(80, 'X'));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ConsoleTabTest,
                         testing::Values(TabCase{35, 30, 2,
                                                 30},  // past the target: line end and 29 blanks
                                         TabCase{30, 30, 1, 30},  // on the target: nothing
                                         TabCase{10, 30, 1, 30}, TabCase{20, 80, 1, 80},
                                         TabCase{81, 80, 2, 80},  // from the pending wrap
                                         TabCase{5, 0, 2, 1},     // below 1 is column 1
                                         TabCase{1, -7, 1, 1},    // already in column 1
                                         TabCase{10, 81, 2, 1},   // above 80 counts round the row
                                         TabCase{10, 90, 1, 10},  // 90 is column 10, already there
                                         TabCase{5, 170, 1, 10}));

TEST_F(ConsoleTest, MoveCursorSetsAnyPositionOnTheScreen) {
  for (auto [row, column] : {std::pair{25, 1}, {1, 80}, {25, 80}, {1, 1}}) {
    console.MoveCursor(row, column);
    ExpectCursorAt(row, column);
  }
  EXPECT_EQ(screen().Style(), CursorStyle::Hidden);
}

TEST_F(ConsoleTest, MoveCursorOffTheScreenIsAnIllegalFunctionCall) {
  console.MoveCursor(5, 7);
  for (auto [row, column] : {std::pair{26, 1}, {0, 1}, {1, 81}, {1, 0}, {-1, 100}}) {
    try {
      console.MoveCursor(row, column);
      ADD_FAILURE() << "no fatal error for " << row << "," << column;
    } catch (const FatalError& error) {
      EXPECT_EQ(error.message, "Illegal function call");
    }
    // The range check comes before SetCursor, so a refused move leaves the cursor where it was.
    ExpectCursorAt(5, 7);
  }
}

TEST_F(ConsoleTest, ClearScreenBlanksAllRowsAndHomesTheCursor) {
  console.PrintText("TOP", false);
  console.MoveCursor(25, 70);
  console.PrintText("BOTTOM", false);
  console.ClearScreen();
  EXPECT_EQ(screen(), Screen{});
}

TEST_F(ConsoleTest, PollKeyWithNoKeyReturnsTheEmptyTextAtOnce) {
  EXPECT_EQ(console.PollKey(), "");
  EXPECT_EQ(platform.Steps(), 0);
}

TEST_F(ConsoleTest, PollKeyGivesTheKeyInTheCaseTyped) {
  platform.Press("y");
  const std::string key = console.PollKey();
  EXPECT_EQ(key, "y");
  EXPECT_EQ(UpperCase(key), "Y");
}

TEST_F(ConsoleTest, KeysTypedAheadStayQueuedInOrder) {
  platform.Type("ab");
  platform.Press(keys::Up);
  console.Sleep(500);
  EXPECT_EQ(console.PollKey(), "a");
  EXPECT_EQ(console.PollKey(), "b");
  EXPECT_EQ(console.PollKey(), keys::Up);
  EXPECT_EQ(console.PollKey(), "");
}

TEST_F(ConsoleTest, PollKeyDropsCtrlBreak) {
  platform.Press(keys::CtrlBreak);
  platform.Press("q");
  platform.Press(keys::CtrlBreak);
  // This poll drops the first Ctrl+Break and stops at q; the second stays queued until the next
  // poll drops it.
  EXPECT_EQ(console.PollKey(), "q");
  EXPECT_EQ(console.PollKey(), "");
  EXPECT_EQ(platform.QueuedKeys(), 0u);
}

TEST_F(ConsoleTest, BellWithLineEndSoundsAndMovesToTheNextRow) {
  console.MoveCursor(3, 10);
  console.PrintText("\a", true);
  EXPECT_EQ(platform.Bells(), 1);
  EXPECT_EQ(Text(3), "");
  ExpectCursorAt(4, 1);
}

TEST_F(ConsoleTest, BellWithoutLineEndTakesNoCellAndLeavesTheCursor) {
  console.MoveCursor(3, 10);
  console.PrintText("\a", false);
  EXPECT_EQ(platform.Bells(), 1);
  ExpectCursorAt(3, 10);
  console.PrintText("AB\aC", false);
  // The count runs on from the first print; A, B and C take columns 10 to 12 with no gap for the
  // bell.
  EXPECT_EQ(platform.Bells(), 2);
  EXPECT_EQ(Text(3), std::string(9, ' ') + "ABC");
}

TEST_F(ConsoleTest, FatalStopDiscardsTypedAheadKeysAndWaitsForANewOne) {
  console.MoveCursor(3, 10);
  console.PrintText("BOARD", false);
  platform.Type("xyz");
  // Arrives only during the wait, after the discard; without it ScriptEnded would escape
  // EndStatus.
  platform.PressLater("k");
  EXPECT_EQ(EndStatus([&] { console.FatalStop(); }), 0);
  EXPECT_EQ(platform.QueuedKeys(), 0u);
  EXPECT_EQ(Text(3), std::string(9, ' ') + "BOARD");
  EXPECT_EQ(Text(4), HitAnyKey);
  ExpectCursorAt(5, 1);
}

TEST_F(ConsoleTest, FatalStopDoesNotTakeAKeyTypedBeforeIt) {
  platform.Type("x");
  // The x is discarded, so the wait finds no key and the script ends.
  EXPECT_THROW(console.FatalStop(), ScriptEnded);
}

TEST_F(ConsoleTest, ReportedFatalErrorShowsTheMessageThenTheFatalStop) {
  console.MoveCursor(5, 10);
  console.PrintText("ABC", false);
  platform.PressLater("k");
  try {
    console.MoveCursor(26, 1);
    FAIL() << "no fatal error";
  } catch (const FatalError& error) {
    EXPECT_EQ(EndStatus([&] { console.ReportFatalError(error); }), 0);
  }
  EXPECT_EQ(Text(5), std::string(9, ' ') + "ABC");
  // The first 21 characters are the message alone; " in MoveCursor" follows it.
  EXPECT_EQ(Text(6).substr(0, 21), "Illegal function call");
  // Printing the message already moved to row 7, and the first line end of FatalStop moves on to
  // row 8.
  EXPECT_EQ(Text(7), "");
  EXPECT_EQ(Text(8), HitAnyKey);
  ExpectCursorAt(9, 1);
}

}  // namespace
}  // namespace numbra
