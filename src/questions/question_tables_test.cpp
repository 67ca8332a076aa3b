/*
 * Checks the loaded question tables from three sides: known texts at the ends of the lists, which
 * cells are filled and which stay empty, and the read position before and after a load.
 * LoadedState gives a test its own state, so no test depends on the position another one left
 * behind. The parameterized suites run one check over a row of cases.
 */
#include "questions/question_tables.h"

#include <gtest/gtest.h>

#include <ostream>

#include "console/program_end.h"
#include "questions/question_data.h"

namespace numbra {
namespace {

// A new state reads from the first text; once loaded, its position stands at the end, so a second
// load needs ResetProgramState first.
ProgramState LoadedState() {
  ProgramState state;
  LoadQuestionTables(state);
  return state;
}

// The extra entries give each list's own books a neighbour on both sides: GENESIS in row 2 has
// NONE above it, and MALACHI in row 40 has MATTHEW below it.
TEST(QuestionTables, BookListsEndInTheirExtraEntries) {
  const ProgramState state = LoadedState();
  EXPECT_EQ(QuestionCell(state.Grid, 1, 1), "NONE");
  EXPECT_EQ(QuestionCell(state.Grid, 1, 2), "GENESIS");
  EXPECT_EQ(QuestionCell(state.Grid, 1, 40), "MALACHI");
  EXPECT_EQ(QuestionCell(state.Grid, 1, 41), "MATTHEW");
  EXPECT_EQ(QuestionCell(state.Grid, 2, 1), "MALACHI");
  EXPECT_EQ(QuestionCell(state.Grid, 2, 2), "MATTHEW");
  EXPECT_EQ(QuestionCell(state.Grid, 2, 28), "REVELATION");
  EXPECT_EQ(QuestionCell(state.Grid, 2, 29), "NONE");
}

struct PairCase {
  float questionColumn;
  float row;
  const char* question;
  const char* answer;
};

// GoogleTest finds PrintTo through the argument's namespace and describes a failing case with it
// instead of dumping the struct's bytes.
void PrintTo(const PairCase& pair, std::ostream* out) {
  *out << "column " << pair.questionColumn << ", row " << pair.row;
}

class QuestionPairs : public ::testing::TestWithParam<PairCase> {};

// The first and last pair of every list, so a pair read out of step shows.
TEST_P(QuestionPairs, AnswerSitsFourColumnsRightOfItsQuestion) {
  const ProgramState state = LoadedState();
  const PairCase& pair = GetParam();
  EXPECT_EQ(QuestionCell(state.Grid, pair.questionColumn, pair.row), pair.question);
  // The plain 4 pins the layout itself: a changed AnswerColumnOffset would fail here rather than
  // move along with the test.
  EXPECT_EQ(QuestionCell(state.Grid, pair.questionColumn + 4, pair.row), pair.answer);
}

INSTANTIATE_TEST_SUITE_P(
    FirstAndLast, QuestionPairs,
    ::testing::Values(
        PairCase{3, 1, "WHO DID JESUS SAY SO LOVED THE WORLD THAT HE GAVE IS ONLY SON?", "GOD"},
        PairCase{3, 36, "WHO WENT WITH PAUL ON HIS 1ST MISSIONARY TRIP?", "BARNABAS"},
        PairCase{4, 1, "WHO WAS GIVEN A REVELATION ON THE ISLE OF PATMOS PRINT", "JOHN"},
        PairCase{4, 18, "WHAT COUNTRY IS FAMOUS FOR ITS CEDAR TREES?", "LEBANON"},
        PairCase{5, 1, "WHAT LOCATION IS CALLED 'THE PLACE OF THE SKULL?'", "GOLGOTHA"},
        PairCase{5, 18, "WHAT INSTRUMENT DID DAVID PLAY FOR KING SAUL?", "HARP"}));

TEST(QuestionTables, TextsWithEasilyLostCharactersAreWhole) {
  const ProgramState state = LoadedState();
  const std::string_view king = QuestionCell(state.Grid, 3, 9);
  EXPECT_EQ(king, "WHAT KING  WAS 'A MAN AFTER GOD'S OWN HEART?'");
  // The comparison above already covers the length. The count guards the expected text too:
  // closing up the double space in both data and test would leave 44, not 45.
  EXPECT_EQ(king.size(), 45u);
  const std::string_view gentile = QuestionCell(state.Grid, 5, 8);
  EXPECT_EQ(gentile, "WHAT IS A NON-JEWISH PERSON CALLED?\"");
  EXPECT_EQ(gentile.size(), 36u);
  EXPECT_EQ(QuestionCell(state.Grid, 9, 8), "GENTILE");
}

struct ColumnExtent {
  float column;
  float lastRow;
};

void PrintTo(const ColumnExtent& extent, std::ostream* out) {
  *out << "column " << extent.column;
}

class FilledColumns : public ::testing::TestWithParam<ColumnExtent> {};

TEST_P(FilledColumns, FillRowOneToTheLastRowAndNothingBelow) {
  const ProgramState state = LoadedState();
  const ColumnExtent& extent = GetParam();
  for (float row = 1; row <= extent.lastRow; ++row) {
    EXPECT_FALSE(QuestionCell(state.Grid, extent.column, row).empty()) << "row " << row;
  }
  // Column 2, for example, must be filled from row 1 to 29 and empty from row 30 to the grid's
  // end.
  for (float row = extent.lastRow + 1; row < QuestionGridRows; ++row) {
    EXPECT_EQ(QuestionCell(state.Grid, extent.column, row), "") << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryColumn, FilledColumns,
                         ::testing::Values(ColumnExtent{1, 41}, ColumnExtent{2, 29},
                                           ColumnExtent{3, 36}, ColumnExtent{4, 18},
                                           ColumnExtent{5, 18}, ColumnExtent{7, 36},
                                           ColumnExtent{8, 18}, ColumnExtent{9, 18}));

// Columns 0 and 6 for the game's data: the columns that hold neither a list,
// nor clues, nor answers. Row 0 too.
TEST(QuestionTables, ColumnsTheDataDoesNotFillAndRowZeroStayEmpty) {
  const ProgramState state = LoadedState();
  for (float column = 0; column < QuestionGridColumns; ++column) {
    bool filled = false;
    for (const DataColumn& data : DataColumns) {
      // Column 7 counts as filled because it is 3 + 4 and column 3 holds clues; column 6 would be
      // 2 + 4, but column 2 is a book list and has no answers.
      filled = filled || column == data.column ||
               (data.clues && column == data.column + AnswerColumnOffset);
    }
    for (float row = 0; row < (filled ? 1 : QuestionGridRows); ++row) {
      EXPECT_EQ(QuestionCell(state.Grid, column, row), "")
          << "column " << column << ", row " << row;
    }
  }
}

TEST(QuestionTables, LoadAfterTheResetGivesTheSameTables) {
  ProgramState state = LoadedState();
  const QuestionGrid first = state.Grid;
  ResetProgramState(state);
  EXPECT_EQ(state.Grid, QuestionGrid{});
  EXPECT_EQ(state.QuestionDataPosition, 0);
  LoadQuestionTables(state);
  EXPECT_EQ(state.Grid, first);
}

// The load reads the data like a tape: it leaves the position past the last
// text, and a load from anywhere but the start runs off the end.
TEST(QuestionTables, LoadReadsEveryTextOnce) {
  ProgramState state = LoadedState();
  EXPECT_EQ(state.QuestionDataPosition, QuestionDataCount);
  EXPECT_THROW(LoadQuestionTables(state), FatalError);
  ProgramState late;
  late.QuestionDataPosition = 1;
  // One text is skipped, so the cells get the text after their own and the last cell finds none
  // left. The throw comes only there, with the position at the end.
  EXPECT_THROW(LoadQuestionTables(late), FatalError);
  EXPECT_EQ(late.QuestionDataPosition, QuestionDataCount);
}

TEST(QuestionData, ReadingPastTheLastTextIsFatal) {
  ProgramState state;
  state.QuestionDataPosition = QuestionDataCount - 1;
  EXPECT_EQ(ReadQuestionData(state), QuestionData.back());
  EXPECT_THROW(ReadQuestionData(state), FatalError);
}

TEST(QuestionTables, CellOutsideTheGridIsFatal) {
  QuestionGrid grid;
  // Indices count from 0, so the sizes themselves are the first ones past the end; -1 below tries
  // the lower bound.
  EXPECT_THROW(QuestionCell(grid, QuestionGridColumns, 1), FatalError);
  EXPECT_THROW(QuestionCell(grid, 1, QuestionGridRows), FatalError);
  EXPECT_THROW(QuestionCell(grid, -1, 1), FatalError);
}

}  // namespace
}  // namespace numbra
