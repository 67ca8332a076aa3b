/*
 * Checks how a before-move question is drawn, shown and answered, by comparing whole screen rows,
 * leftover keys and the generator's state. Random draws are chosen by their outcome: a test lists
 * conditions on the next draws, a search finds a generator state that meets them, and the program
 * starts from that state. Answers are queued as keys before the call. When the keys run out while
 * an answer is awaited, ScriptEnded leaves the call, so a test can look at the screen in the
 * middle of a question.
 */
#include "questions/before_move_question.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "questions/question_tables.h"
#include "shell/game_catalogue.h"
#include "testing/headless_platform.h"

namespace numbra {

using test_support::HeadlessPlatform;
using test_support::ScriptEnded;

namespace {

// A condition on one random draw v, 0 <= v < 1.
using DrawTest = std::function<bool(float)>;

// The row a book question names is floor(39 v) + 2; a one-word game asks one
// row less.
DrawTest GivesRawRow(float raw) {
  // This is the same double-precision arithmetic as in PickQuestionRow, so both floor a draw
  // alike: v = 0.5 gives floor(19.5) + 2 = 21. It must change together with that formula.
  return [raw](float v) { return Floor(v * 39.0) + 2 == raw; };
}
DrawTest NamesBookRow(float row) {
  return GivesRawRow(row);
}
DrawTest AsksOneWordRow(float row) {
  // Adds back the 1 that PickQuestionRow takes off in one-word games: row 8 needs raw row 9, so 39
  // v lies from 7 up to but not including 8.
  return GivesRawRow(row + 1);
}
// Games 5 and 6 take the list from floor(2 v) + 1.
DrawTest PicksList(float column) {
  // A draw below 0.5 gives list 1, any other list 2.
  return [column](float v) { return Floor(v * 2.0) + 1 == column; };
}

// The first generator state whose next draws pass the given tests in order.
std::uint32_t StateBeforeDraws(const std::vector<DrawTest>& draws) {
  // Tries the 2^24 starting states from 0 up. Each candidate gets a fresh generator, and the break
  // at the first failing draw keeps the search short, since most states fail early.
  for (std::uint32_t start = 0; start < (1u << 24); ++start) {
    RandomGenerator generator;
    generator.RandomState = start;
    bool allPass = true;
    for (const DrawTest& draw : draws) {
      if (!draw(generator.NextRandom())) {
        allPass = false;
        break;
      }
    }
    if (allPass) return start;
  }
  // ADD_FAILURE records the failure without leaving the test, so the test goes on from state 0 and
  // its later expectations may fail as a result.
  ADD_FAILURE() << "no generator state gives these draws";
  return 0;
}

// Comparing a generator's state with this one shows how many random values the code took, which
// the chosen row alone cannot show.
std::uint32_t StateAfterDraws(std::uint32_t start, int count) {
  RandomGenerator generator;
  generator.RandomState = start;
  for (int i = 0; i < count; ++i) generator.NextRandom();
  return generator.RandomState;
}

// A screen row as the 80 characters it holds.
std::string Line(std::string text) {
  // Screen rows keep their trailing blanks, so an expected text must be padded to full width to
  // compare equal. A longer text would be cut at 80 characters.
  text.resize(Screen::Columns, ' ');
  return text;
}

// The name must match the PlayerName set by the fixture; the leading blank and the comma are
// printed by the question block.
const std::string NameLine = Line(" RUTH ANN,");
const std::string ReminderLine =
    Line(" BEFORE YOUR MOVE IS PRINTED ON THE GAME BOARD YOU MUST ANSWER THE FOLLOWING:");
// The ten blanks come from PlaceCursorAt(program, 16, 10), which counts from 0: the message starts
// in screen column 11 of row 17.
const std::string TryAgainLine = Line("          INCORRECT, TRY AGAIN");
const std::string BlankLine = Line("");

class BeforeMoveQuestionTest : public ::testing::Test {
 protected:
  BeforeMoveQuestionTest() {
    LoadQuestionTables(program.state);
    program.state.PlayerName = "RUTH ANN";
    // Any count below 16 keeps the late-game blank lines out of the tests that do not set their
    // own.
    program.state.GuessCount = 3;
  }

  // Sets up the game and a generator state whose next draws are the given ones.
  void Prepare(float game, float bookColumn, const std::vector<DrawTest>& draws) {
    program.state.GameNumber = game;
    program.state.BookColumn = bookColumn;
    // The tests must stand in the order in which the code takes its values, list before row in
    // games 5 and 6. Nothing may draw between this call and the code under test.
    program.random.RandomState = StateBeforeDraws(draws);
  }

  // Rows count from 1 here but from 0 in PlaceCursorAt, so the block placed at 19 is read back
  // from row 20.
  std::string Row(int row) const { return console.GetScreen().Row(row); }

  // Members are built in this order, and each of the next two is given the one before it, so the
  // order must stay.
  HeadlessPlatform platform;
  Console console{platform};
  Program program{console};
};

// ---- PickQuestionRow ----

struct RowRange {
  // One-word games carry bookColumn 0, because PickQuestionRow takes their column from the game
  // catalogue instead.
  float game;
  float bookColumn;
  float firstRow;
  float lastRow;
};

// GoogleTest finds PrintTo through the parameter's namespace and uses it to describe the case in
// its messages, so it must stay in the same namespace as the type.
void PrintTo(const RowRange& range, std::ostream* out) {
  *out << "game " << range.game << ", list " << range.bookColumn;
}

class PickQuestionRowRange : public BeforeMoveQuestionTest,
                             public ::testing::WithParamInterface<RowRange> {};

TEST_P(PickQuestionRowRange, PicksEveryRowOfTheGameAndNoOther) {
  const RowRange& range = GetParam();
  program.state.GameNumber = range.game;
  program.state.BookColumn = range.bookColumn;
  std::set<float> picked;
  // With at most 39 rows to pick from, 3000 picks give each about 77 chances, so a missing row
  // points to the range and not to luck.
  for (int i = 0; i < 3000; ++i) {
    PickQuestionRow(program);
    picked.insert(program.state.QuestionRow);
  }
  std::set<float> expected;
  for (float row = range.firstRow; row <= range.lastRow; ++row) expected.insert(row);
  EXPECT_EQ(picked, expected);
}

// Book ranges leave out the first and last cells of a list, which serve only as neighbours in
// answers. One-word ranges start at row 1, as their answer stands in another column of the same
// row.
INSTANTIATE_TEST_SUITE_P(EveryKindOfGame, PickQuestionRowRange,
                         ::testing::Values(RowRange{1, 1, 2, 40},  // Old Testament books
                                           RowRange{3, 2, 2, 28},  // New Testament books
                                           RowRange{7, 0, 1, 36},  // who
                                           RowRange{8, 0, 1, 18},  // where
                                           RowRange{9, 0, 1, 18}   // what
                                           ));

// Only the last raw row may lie inside the game's range; those before it must all be thrown away,
// because the test expects exactly one random value for each entry.
struct RedrawCase {
  float game;
  float bookColumn;
  std::vector<float> rawRows;  // floor(39 v) + 2 of the draws in turn
  float expectedRow;
};

// Reads the first raw row, so a case needs at least one.
void PrintTo(const RedrawCase& redraw, std::ostream* out) {
  *out << "game " << redraw.game << ", first draw " << redraw.rawRows.front();
}

class PickQuestionRowRedraw : public BeforeMoveQuestionTest,
                              public ::testing::WithParamInterface<RedrawCase> {};

TEST_P(PickQuestionRowRedraw, ThrowsAwayADrawOutsideTheRangeAndDrawsAgain) {
  const RedrawCase& redraw = GetParam();
  std::vector<DrawTest> draws;
  for (float raw : redraw.rawRows) draws.push_back(GivesRawRow(raw));
  Prepare(redraw.game, redraw.bookColumn, draws);
  const std::uint32_t start = program.random.RandomState;
  PickQuestionRow(program);
  EXPECT_EQ(program.state.QuestionRow, redraw.expectedRow);
  EXPECT_EQ(program.random.RandomState,
            StateAfterDraws(start, static_cast<int>(redraw.rawRows.size())));
}

// In game 3 raw row 29 reaches the list's last row and is thrown away, then 5 is kept as it is. In
// game 8 raw row 20 becomes 19, past the last row 18, and the next draw, 8, becomes row 7.
INSTANTIATE_TEST_SUITE_P(
    OutOfRangeDraws, PickQuestionRowRedraw,
    ::testing::Values(RedrawCase{3, 2, {29, 5}, 5},    // past REVELATION
                      RedrawCase{8, 0, {20, 8}, 7},    // where row 19
                      RedrawCase{9, 0, {40, 2}, 1},    // what row 39
                      RedrawCase{7, 0, {38, 20}, 19},  // who row 37
                      RedrawCase{7, 0, {20}, 19},      // who row 19 is asked at once
                      RedrawCase{1, 1, {40}, 40}));    // MALACHI is asked at once

// ---- AskBeforeMoveQuestion ----

struct QuestionCase {
  float game;
  float bookColumn;
  float row;
  const char* questionLine;
  const char* answer;
};

void PrintTo(const QuestionCase& question, std::ostream* out) {
  *out << "game " << question.game << ", row " << question.row;
}

class AskedQuestion : public BeforeMoveQuestionTest,
                      public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(AskedQuestion, ShowsItsLinesAndReturnsOnTheRightAnswer) {
  const QuestionCase& question = GetParam();
  const bool oneWord = GameNumbered(question.game).question == QuestionKind::OneWord;
  Prepare(question.game, question.bookColumn,
          {oneWord ? AsksOneWordRow(question.row) : NamesBookRow(question.row)});
  // The X after the return key must still be queued at the end, which shows that reading stops at
  // the right answer.
  platform.Type(std::string(question.answer) + "\rX");

  AskBeforeMoveQuestion(program);

  EXPECT_EQ(Row(19), BlankLine);
  EXPECT_EQ(Row(20), NameLine);
  EXPECT_EQ(Row(21), ReminderLine);
  EXPECT_EQ(Row(22), Line(question.questionLine));
  EXPECT_EQ(Row(23), Line(std::string("? ") + question.answer));
  EXPECT_EQ(Row(24), BlankLine);
  EXPECT_EQ(platform.QueuedKeys(), 1u);  // nothing read after the right answer
  EXPECT_EQ(console.GetScreen().CursorRow(), 24);
  EXPECT_EQ(console.GetScreen().CursorColumn(), 1);
  // The program's own cursor fields keep the last PlaceCursorAt, 19 and 0. Printing and typing
  // move only the screen's cursor, which the answer's return key took from row 23 to 24.
  EXPECT_EQ(program.state.CursorRow, 19);
  EXPECT_EQ(program.state.CursorColumn, 0);
}

// The book cases sit at the ends of the lists, where the answer is NONE or a book of the other
// Testament. One-word texts are expected exactly as the table holds them, since the code adds a
// question mark only to book questions.
INSTANTIATE_TEST_SUITE_P(
    EveryForm, AskedQuestion,
    ::testing::Values(
        QuestionCase{1, 1, 40, " WHAT IS THE BIBLE BOOK THAT FOLLOWS MALACHI?", "MATTHEW"},
        QuestionCase{2, 1, 2, " WHAT IS THE BIBLE BOOK THAT PRECEEDS GENESIS?", "NONE"},
        QuestionCase{3, 2, 28, " WHAT IS THE BIBLE BOOK THAT FOLLOWS REVELATION?", "NONE"},
        QuestionCase{4, 2, 2, " WHAT IS THE BIBLE BOOK THAT PRECEEDS MATTHEW?", "MALACHI"},
        QuestionCase{2, 1, 21, " WHAT IS THE BIBLE BOOK THAT PRECEEDS PROVERBS?", "PSALMS"},
        QuestionCase{7, 0, 36, " IN ONE WORD, WHO WENT WITH PAUL ON HIS 1ST MISSIONARY TRIP?",
                     "BARNABAS"},
        QuestionCase{8, 0, 1,
                     " IN ONE WORD, WHO WAS GIVEN A REVELATION ON THE ISLE OF PATMOS PRINT",
                     "JOHN"},
        QuestionCase{9, 0, 1, " IN ONE WORD, WHAT LOCATION IS CALLED 'THE PLACE OF THE SKULL?'",
                     "GOLGOTHA"},
        QuestionCase{9, 0, 8, " IN ONE WORD, WHAT IS A NON-JEWISH PERSON CALLED?\"", "GENTILE"}));

TEST_F(BeforeMoveQuestionTest, WrongAnswerClearsTheScreenAndAsksAgainBelowTheMessage) {
  Prepare(2, 1, {NamesBookRow(2)});
  // Puts something on a board row, so that the blank rows checked below show that the wrong answer
  // wiped it.
  console.MoveCursor(8, 1);
  console.PrintText("  12345   YOU MATCHED: 3   AND YOU LOCATED: 1", true);
  platform.Type("EXODUS\r");

  EXPECT_THROW(AskBeforeMoveQuestion(program), ScriptEnded);  // waiting for the next answer

  for (int row = 1; row <= 16; ++row) EXPECT_EQ(Row(row), BlankLine) << "row " << row;
  EXPECT_EQ(Row(17), TryAgainLine);
  EXPECT_EQ(Row(18), BlankLine);
  EXPECT_EQ(Row(19), BlankLine);
  EXPECT_EQ(Row(20), NameLine);
  EXPECT_EQ(Row(21), ReminderLine);
  EXPECT_EQ(Row(22), Line(" WHAT IS THE BIBLE BOOK THAT PRECEEDS GENESIS?"));
  EXPECT_EQ(Row(23), Line("? "));
  EXPECT_EQ(Row(24), BlankLine);
}

TEST_F(BeforeMoveQuestionTest, KeepsTheSameQuestionUntilTheAnswerIsRightInCapitals) {
  Prepare(9, 0, {AsksOneWordRow(12)});
  const std::uint32_t start = program.random.RandomState;
  // Three wrong answers come before the right one. The comparison is exact, so love and Love are
  // refused just like HOPE.
  platform.Type("HOPE\rlove\rLove\rLOVE\r");

  AskBeforeMoveQuestion(program);

  EXPECT_EQ(platform.QueuedKeys(), 0u);
  EXPECT_EQ(Row(17), TryAgainLine);
  EXPECT_EQ(Row(22), Line(" IN ONE WORD, WHAT IS THE FIRST FRUIT OF THE SPIRIT?"));
  EXPECT_EQ(Row(23), Line("? LOVE"));
  EXPECT_EQ(program.random.RandomState, StateAfterDraws(start, 1));  // no new draw
  EXPECT_EQ(program.state.QuestionRow, 12);
}

TEST_F(BeforeMoveQuestionTest, EmptyAnswerIsWrong) {
  Prepare(7, 0, {AsksOneWordRow(1)});
  platform.Type("\r");
  EXPECT_THROW(AskBeforeMoveQuestion(program), ScriptEnded);
  EXPECT_EQ(Row(17), TryAgainLine);
}

// The four vectors run in parallel, one entry per question, and must have the same length. Each
// row must be valid in its list, or a redraw would shift the later draws.
struct MixedListCase {
  float game;
  std::vector<float> lists;  // the list drawn for each question in turn
  std::vector<float> rows;   // and the book row drawn after it
  std::vector<const char*> questionLines;
  std::vector<const char*> answers;
};

void PrintTo(const MixedListCase& game, std::ostream* out) {
  *out << "game " << game.game;
}

class MixedListGame : public BeforeMoveQuestionTest,
                      public ::testing::WithParamInterface<MixedListCase> {};

// The list is drawn before the row, anew for every question, whatever
// BookColumn held before.
TEST_P(MixedListGame, DrawsTheListBeforeEveryQuestion) {
  const MixedListCase& game = GetParam();
  std::vector<DrawTest> draws;
  for (std::size_t i = 0; i < game.lists.size(); ++i) {
    draws.push_back(PicksList(game.lists[i]));
    draws.push_back(NamesBookRow(game.rows[i]));
  }
  // 3 minus the first list is the other list, so BookColumn starts out wrong and a question that
  // kept it would show. All draws are prepared at once, and the second question goes on from where
  // the first left the generator.
  Prepare(game.game, 3 - game.lists[0], draws);
  for (std::size_t i = 0; i < game.lists.size(); ++i) {
    // Without this an earlier question's rows would remain, and the check that row 17 is blank
    // would not speak for this question alone.
    console.ClearScreen();
    platform.Type(std::string(game.answers[i]) + "\r");
    AskBeforeMoveQuestion(program);
    EXPECT_EQ(program.state.BookColumn, game.lists[i]) << "question " << i + 1;
    EXPECT_EQ(Row(22), Line(game.questionLines[i])) << "question " << i + 1;
    EXPECT_EQ(Row(23), Line(std::string("? ") + game.answers[i])) << "question " << i + 1;
    EXPECT_EQ(Row(17), BlankLine) << "question " << i + 1;  // right at the first try
  }
}

INSTANTIATE_TEST_SUITE_P(
    GamesFiveAndSix, MixedListGame,
    ::testing::Values(MixedListCase{5,
                                    {1, 2},
                                    {40, 2},
                                    {" WHAT IS THE BIBLE BOOK THAT FOLLOWS MALACHI?",
                                     " WHAT IS THE BIBLE BOOK THAT FOLLOWS MATTHEW?"},
                                    {"MATTHEW", "MARK"}},
                      MixedListCase{6,
                                    {2, 1},
                                    {2, 2},
                                    {" WHAT IS THE BIBLE BOOK THAT PRECEEDS MATTHEW?",
                                     " WHAT IS THE BIBLE BOOK THAT PRECEEDS GENESIS?"},
                                    {"MALACHI", "NONE"}}));

class LateInTheGame : public BeforeMoveQuestionTest, public ::testing::WithParamInterface<float> {};

// From the sixteenth guess on, two lines of blanks and an empty line go out
// from where the board left the cursor before the question block is placed.
TEST_P(LateInTheGame, BlanksBelowTheBoardFromGuessSixteenOn) {
  const float guessCount = GetParam();
  program.state.GuessCount = guessCount;
  Prepare(1, 1, {NamesBookRow(10)});
  // Marks a full row, so that the exact width of each blank line can be read from what is left of
  // it.
  const std::string filled(Screen::Columns, '#');
  console.MoveCursor(12, 1);
  for (int i = 0; i < 3; ++i) console.PrintText(filled, true);
  // Back to the first marked row, where the blank lines start: 78 blanks leave two marks on row
  // 12, 77 leave three on row 13, and the empty line leaves row 14 as it was.
  console.MoveCursor(12, 1);
  platform.Type("II SAMUEL\r");

  AskBeforeMoveQuestion(program);

  if (guessCount >= 16) {
    EXPECT_EQ(Row(12), std::string(78, ' ') + "##");
    EXPECT_EQ(Row(13), std::string(77, ' ') + "###");
  } else {
    EXPECT_EQ(Row(12), filled);
    EXPECT_EQ(Row(13), filled);
  }
  EXPECT_EQ(Row(14), filled);
  EXPECT_EQ(Row(22), Line(" WHAT IS THE BIBLE BOOK THAT FOLLOWS I SAMUEL?"));
}

// 15 and 16 stand on either side of the limit.
INSTANTIATE_TEST_SUITE_P(GuessCounts, LateInTheGame, ::testing::Values(15.0f, 16.0f, 17.0f));

TEST_F(BeforeMoveQuestionTest, AfterAWrongAnswerTheLateBlankLinesDoNotComeAgain) {
  program.state.GuessCount = 20;
  Prepare(1, 1, {NamesBookRow(10)});
  console.MoveCursor(12, 1);
  // RUTH is wrong after I SAMUEL, so the screen is cleared and the question comes again. The late
  // blank lines stand before the answer loop and are not part of that second round.
  platform.Type("RUTH\rII SAMUEL\r");
  AskBeforeMoveQuestion(program);
  EXPECT_EQ(Row(12), BlankLine);
  EXPECT_EQ(Row(17), TryAgainLine);
  EXPECT_EQ(Row(18), BlankLine);
  EXPECT_EQ(Row(23), Line("? II SAMUEL"));
}

const std::string SamuelQuestion =
    "WHAT PROPHET WAS DEDICATED TO THE LORD AT BIRTH BY HIS MOTHER HANNAH?";

// The lead-in takes 14 columns and the question 69, together 83 of 80. The question therefore
// moves to row 23 as a whole, and the prompt to row 24.
TEST_F(BeforeMoveQuestionTest, TooLongQuestionStartsOnTheNextRowAndPushesThePromptDown) {
  Prepare(7, 0, {AsksOneWordRow(8)});
  EXPECT_THROW(AskBeforeMoveQuestion(program), ScriptEnded);  // waiting for the answer
  EXPECT_EQ(Row(21), ReminderLine);
  EXPECT_EQ(Row(22), Line(" IN ONE WORD, "));
  EXPECT_EQ(Row(23), Line(SamuelQuestion));
  EXPECT_EQ(Row(24), Line("? "));
}

// The prompt stands on the last row here, so the return key after the answer scrolls the window by
// one: the name moves from row 20 to 19, and the other lines follow.
TEST_F(BeforeMoveQuestionTest, AnswerToTheTooLongQuestionScrollsTheWindowUp) {
  Prepare(7, 0, {AsksOneWordRow(8)});
  platform.Type("SAMUEL\r");
  AskBeforeMoveQuestion(program);
  EXPECT_EQ(Row(19), NameLine);
  EXPECT_EQ(Row(20), ReminderLine);
  EXPECT_EQ(Row(21), Line(" IN ONE WORD, "));
  EXPECT_EQ(Row(22), Line(SamuelQuestion));
  EXPECT_EQ(Row(23), Line("? SAMUEL"));
  EXPECT_EQ(Row(24), BlankLine);
}

}  // namespace
}  // namespace numbra
