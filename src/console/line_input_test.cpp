/*
 * Runs the whole line input against a headless platform and checks what the player would see:
 * cells, cursor place and shape, bells and the value returned. Keys are queued first, because the
 * input call does not return until a line is accepted; when the queue runs dry the platform throws
 * ScriptEnded, which leaves the screen as it stood in mid-edit. Screens from earlier moments are
 * caught by a watcher while the input waits for keys. The cases go from single-row edits through
 * wrapping, scrolling and row 25 to refused lines, and end with a break, which stops the program
 * by an exception carrying its status.
 */
#include "console/line_input.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <vector>

#include "console/keys.h"
#include "console/line_editor.h"
#include "testing/headless_platform.h"
#include "testing/key_script.h"

namespace numbra {

using test_support::HeadlessPlatform;
using test_support::ScreenWatcher;
using test_support::Script;
using test_support::ScriptEnded;
using test_support::WatchScreens;

namespace {

// The text may not be longer than a row: the number of blanks is an unsigned difference and would
// wrap round to a huge count.
std::string Padded(const std::string& text) {
  return text + std::string(Screen::Columns - text.size(), ' ');
}

// "0123456789" repeated up to the given length: shifted text shows at once.
std::string Digits(std::size_t length) {
  std::string digits;
  for (std::size_t i = 0; i < length; ++i) digits += char('0' + i % 10);
  return digits;
}

// Row and column count from 1, as the screen does; column 81 is a valid place and means that the
// next character wraps.
struct Place {
  int row;
  int column;
  bool operator==(const Place&) const = default;
};

// GoogleTest uses this to print both places when a comparison fails. It has to be in the namespace
// of Place to be found.
std::ostream& operator<<(std::ostream& out, const Place& place) {
  return out << "(" << place.row << "," << place.column << ")";
}

// Queue the keys before starting an input. The tests share one screen for prompt, line and
// messages, starting at row 1, column 1 unless they move the cursor.
class LineInput : public testing::Test {
 protected:
  void Press(std::initializer_list<std::string> parts) { Press(Script(parts)); }
  void Press(const std::vector<std::string>& script) {
    for (const std::string& key : script) platform.Press(key);
  }
  // Runs a text input until the script runs out, to look at a line mid-edit.
  void EditUntilScriptEnds() { EXPECT_THROW(InputText(console), ScriptEnded); }
  // Types the stages one after another into one line input and gives the
  // screen as it stood after each, while waiting for the next key.
  std::vector<Screen> EditInStages(std::initializer_list<std::vector<std::string>> stages) {
    // For each stage, the number of keys still queued once its last key has been taken. The queue
    // must be empty on entry. With stages of 100, 3 and 101 keys the total is 204, and the queue
    // holds 100, 103 and 204 after each is added, so 104, 101 and 0 keys are left.
    std::vector<std::size_t> keysLeftAfter;
    std::size_t total = 0;
    for (const auto& stage : stages) total += stage.size();
    for (const auto& stage : stages) {
      Press(stage);
      keysLeftAfter.push_back(total - platform.QueuedKeys());
    }
    // The last showing with a given number of keys left is the wait for the next.
    std::map<std::size_t, Screen> shownWithKeysLeft;
    {
      // The screen is copied, as the console goes on drawing into its own, and a later showing
      // with the same number of keys left replaces an earlier one.
      WatchScreens watch(
          platform, [&](const Screen& shown) { shownWithKeysLeft[platform.QueuedKeys()] = shown; });
      EditUntilScriptEnds();
    }
    std::vector<Screen> screens;
    // Using at() makes a stage whose screen was not shown throw, where operator[] would quietly
    // supply an empty screen.
    for (std::size_t left : keysLeftAfter) screens.push_back(shownWithKeysLeft.at(left));
    return screens;
  }

  Screen& screen() { return console.GetScreen(); }
  Place CursorPlace() { return {screen().CursorRow(), screen().CursorColumn()}; }

  // Declared before the console, which is built on it: members are constructed in this order and
  // destroyed in reverse.
  HeadlessPlatform platform;
  Console console{platform};
};

// The cells a line echoed from the given place takes, in the order the
// character rule fills them, over as many rows as the longest line spans.
std::string EchoedCells(const Screen& screen, int row, int column) {
  // Whole rows are read, so the result runs past 255 cells: from column 72 it is 9 + 4 * 80 = 329.
  // The cells beyond the line let a test see leftovers there too. Scrolling is not followed, so
  // the rows read must be the ones the line still stands on.
  std::string cells;
  for (; cells.size() < LineEditor::MaxLength; ++row, column = 1) {
    for (; column <= Screen::Columns; ++column) cells += screen.Cell(row, column);
  }
  return cells;
}

// Random edits of a line that wraps: after every key, however it changed the
// line, the screen shows the line exactly as the editor holds it, with blanks
// wherever a longer line stood before.
TEST(LineInputEcho, AfterEveryKeyTheScreenShowsTheEditorsLine) {
  // Enter and the break keys are left out, since they would end the input before the script runs
  // out.
  const std::vector<std::string> keySet = {"A",
                                           "B",
                                           "7",
                                           " ",
                                           keys::Left,
                                           keys::Right,
                                           keys::Home,
                                           keys::End,
                                           keys::Insert,
                                           keys::Delete,
                                           keys::Backspace,
                                           keys::Tab,
                                           keys::Ctrl('U'),
                                           keys::Ctrl('E'),
                                           keys::CtrlLeft,
                                           keys::CtrlRight,
                                           keys::Escape};
  // A fixed start value makes the same scripts on each run, so a failure can be repeated. The
  // unsigned product wraps by definition, and the upper half is used below because the low bits of
  // such a generator repeat after few steps.
  std::uint32_t noise = 2024;
  for (int run = 0; run < 50; ++run) {
    std::vector<std::string> script;
    for (int i = 0; i < 80; ++i) {
      noise = noise * 1103515245 + 12345;
      script.push_back(keySet[(noise >> 16) % keySet.size()]);
    }
    LineEditor editor;
    // An input that ran out of keys cannot be resumed, so each prefix of the script is replayed on
    // a new console. The editor outside the loop takes just the one new key and serves as the
    // model to compare with.
    for (std::size_t typed = 1; typed <= script.size(); ++typed) {
      editor.Apply(script[typed - 1]);
      HeadlessPlatform platform;
      Console console(platform);
      // The prompt takes columns 70 and 71, so the line starts at 72 and wraps after nine
      // characters; short scripts already cross a row end.
      console.MoveCursor(1, 70);
      for (std::size_t i = 0; i < typed; ++i) platform.Press(script[i]);
      EXPECT_THROW(InputText(console), ScriptEnded);
      const std::string cells = EchoedCells(console.GetScreen(), 1, 72);
      const std::string line(editor.Line());
      // The editor's limit of 255 stays below the 329 cells read, so the count of blanks cannot go
      // negative. The assertion ends the test at the first bad key instead of reporting the ones
      // that follow from it.
      ASSERT_EQ(cells, line + std::string(cells.size() - line.size(), ' '))
          << "run " << run << ", after key " << typed;
    }
  }
}

TEST_F(LineInput, PromptFollowsTheCallersTextAndTheLineEnds) {
  console.PrintText("WHAT IS YOUR NAME", false);
  Press({"JOHN", keys::Enter});
  EXPECT_EQ(InputText(console), "JOHN");
  EXPECT_EQ(screen().Row(1), Padded("WHAT IS YOUR NAME? JOHN"));
  EXPECT_EQ(CursorPlace(), (Place{2, 1}));
  EXPECT_EQ(screen().Style(), CursorStyle::Hidden);
}

// After 79 dots the question mark takes column 80 and the blank wraps to row 2, column 1. The
// typed line then starts at column 2 of that row.
TEST_F(LineInput, PromptIsWrittenCharacterByCharacterWithoutMovingWhole) {
  console.PrintText(std::string(79, '.'), false);
  Press({"AB", keys::Enter});
  EXPECT_EQ(InputText(console), "AB");
  EXPECT_EQ(screen().Row(1), std::string(79, '.') + "?");
  EXPECT_EQ(screen().Row(2), Padded(" AB"));
}

// The prompt takes two columns, so cursorColumn is the editor's cursor index plus 3. The row is
// given without its trailing blanks.
struct ScreenCase {
  const char* what;
  std::vector<std::string> script;
  std::string row;  // row 1 after the keys, prompt included
  int cursorColumn;
  CursorStyle style;
  int bells;
};

void PrintTo(const ScreenCase& edit, std::ostream* out) {
  *out << edit.what;
}

// LineInput is already a GoogleTest test, so only the parameter interface is added; TestWithParam
// would bring in the test base a second time.
class EditedOnScreen : public LineInput, public testing::WithParamInterface<ScreenCase> {};

// In the Tab cases the cursor ends at index 8, which is column 11. For "Right appends a blank" the
// line becomes AB, a blank and C, so the cursor is at index 4, column 7.
const ScreenCase ScreenCases[] = {
    {"overwrite", Script({"ABC", keys::Left, keys::Left, "X"}), "? AXC", 5, CursorStyle::Underline,
     0},
    {"insert", Script({"ABC", keys::Home, keys::Insert, "X"}), "? XABC", 4, CursorStyle::Block, 0},
    {"Right appends a blank", Script({"AB", keys::Right, "C"}), "? AB C", 7, CursorStyle::Underline,
     0},
    {"word move", Script({"ONE TWO", keys::Ctrl('B')}), "? ONE TWO", 7, CursorStyle::Underline, 0},
    {"Home", Script({"ABC", keys::Home}), "? ABC", 3, CursorStyle::Underline, 0},
    {"Del", Script({"ABC", keys::Home, keys::Delete}), "? BC", 3, CursorStyle::Underline, 0},
    {"Backspace", Script({"ABC", keys::Left, keys::Backspace}), "? AC", 4, CursorStyle::Underline,
     0},
    {"Esc", Script({"ABC", keys::Escape}), "? ", 3, CursorStyle::Underline, 0},
    {"Ctrl+E", Script({"ABCDE", keys::Left, keys::Left, keys::Ctrl('E')}), "? ABC", 6,
     CursorStyle::Underline, 0},
    {"Tab overwriting", Script({"ABCDEFGHIJ", keys::Home, "X", keys::Tab}), "? X       IJ", 11,
     CursorStyle::Underline, 0},
    {"Tab inserting", Script({"ABCDEFGHIJ", keys::Home, keys::Insert, "X", keys::Tab}),
     "? X       ABCDEFGHIJ", 11, CursorStyle::Block, 0},
    {"Up rings", Script({"AB", keys::Up}), "? AB", 5, CursorStyle::Underline, 1},
    {"F1 and Ctrl+J are ignored", Script({"AB", keys::Function(1), keys::Ctrl('J')}), "? AB", 5,
     CursorStyle::Underline, 0},
    {"unused control keys ring and leave no trace",
     Script({"A", keys::Ctrl('G'), keys::Ctrl('A'), std::string(1, '\x7f'), "B"}), "? AB", 5,
     CursorStyle::Underline, 3},
};

// No script has an Enter, so the input is still waiting when the keys run out and the cursor has
// its typing shape, not the hidden one set on acceptance.
TEST_P(EditedOnScreen, ShowTheLineTheCursorAndItsShape) {
  const ScreenCase& edit = GetParam();
  Press(edit.script);
  EditUntilScriptEnds();
  EXPECT_EQ(screen().Row(1), Padded(edit.row));
  EXPECT_EQ(CursorPlace(), (Place{1, edit.cursorColumn}));
  EXPECT_EQ(screen().Style(), edit.style);
  EXPECT_EQ(platform.Bells(), edit.bells);
}

INSTANTIATE_TEST_SUITE_P(Table, EditedOnScreen, testing::ValuesIn(ScreenCases),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                           // Digits are dropped as well here, so "F1 and Ctrl+J are ignored"
                           // becomes FandCtrlJareignored; descriptions have to differ in their
                           // letters.
                           std::string name;
                           for (char c : std::string(info.param.what)) {
                             if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) name += c;
                           }
                           return name;
                         });

TEST_F(LineInput, CursorShowsWhileWaitingTallerInInsertMode) {
  struct Seen {
    CursorStyle style;
    Place place;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  WatchScreens watch(platform, [&](const Screen& shown) {
    seen.push_back({shown.Style(), {shown.CursorRow(), shown.CursorColumn()}});
  });
  Press({"A", keys::Insert, "B", keys::Left, keys::Enter});
  EXPECT_EQ(InputText(console), "AB");
  // One entry for each wait, showing the result of the keys before it: the empty line, after A,
  // after Insert, after B and after Left. Left turns the block back into an underline. Enter ends
  // the input without another wait, so it adds no entry.
  const std::vector<Seen> expected = {
      {CursorStyle::Underline, {1, 3}}, {CursorStyle::Underline, {1, 4}},
      {CursorStyle::Block, {1, 4}},     {CursorStyle::Block, {1, 5}},
      {CursorStyle::Underline, {1, 4}},
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(screen().Style(), CursorStyle::Hidden);
}

// The prompt and 78 digits fill the 80 columns. The wrap is put off until another character comes,
// so row 2 stays blank, and Left goes to the last digit in column 80 of the same row.
TEST_F(LineInput, EndOfAFullRowLeavesTheCursorPendingInColumn81) {
  const auto screens = EditInStages({Script({Digits(78)}), {keys::Left}});
  EXPECT_EQ(screens[0].CursorRow(), 1);
  EXPECT_EQ(screens[0].CursorColumn(), 81);
  EXPECT_EQ(screens[0].Row(2), Padded(""));
  EXPECT_EQ(screens[1].CursorRow(), 1);
  EXPECT_EQ(screens[1].CursorColumn(), 80);
}

TEST_F(LineInput, WrappedLineIsRedrawnWhenItsFirstRowChanges) {
  const std::string line = Digits(100);
  const auto screens =
      EditInStages({Script({line, keys::Home, keys::Insert, "X"}), {keys::Delete, keys::Delete}});
  EXPECT_EQ(screens[0].Row(1), "? X" + line.substr(0, 77));
  EXPECT_EQ(screens[0].Row(2), Padded(line.substr(77)));
  EXPECT_EQ(screens[0].CursorColumn(), 4);
  // The two digits after X are gone; the two cells freed at the end are blank.
  EXPECT_EQ(screens[1].Row(1), "? X" + line.substr(2, 77));
  EXPECT_EQ(screens[1].Row(2), Padded(line.substr(79)));
  EXPECT_EQ(screens[1].CursorRow(), 1);
  EXPECT_EQ(screens[1].CursorColumn(), 4);
}

TEST_F(LineInput, LineThatScrollsTheWindowStaysEditable) {
  console.MoveCursor(22, 1);
  console.PrintText("MARK", false);
  console.MoveCursor(24, 1);
  const std::string line = Digits(100);
  // The line starts on row 24 and its 79th digit scrolls the window, so the first 78 now stand on
  // row 23. The second stage shows that the remembered cells moved up too: otherwise X would be
  // drawn on row 24. The 22 digits on the second row put the cursor in column 23.
  const auto screens = EditInStages(
      {Script({line}), Script({keys::Home, keys::Insert, "X"}), Script({keys::Escape, line})});
  EXPECT_EQ(screens[0].Row(21), Padded("MARK"));
  EXPECT_EQ(screens[0].Row(23), "? " + line.substr(0, 78));
  EXPECT_EQ(screens[0].Row(24), Padded(line.substr(78)));
  EXPECT_EQ(screens[0].CursorRow(), 24);
  EXPECT_EQ(screens[0].CursorColumn(), 23);

  EXPECT_EQ(screens[1].Row(21), Padded("MARK"));
  EXPECT_EQ(screens[1].Row(23), "? X" + line.substr(0, 77));
  EXPECT_EQ(screens[1].Row(24), Padded(line.substr(77)));
  EXPECT_EQ(screens[1].CursorRow(), 23);
  EXPECT_EQ(screens[1].CursorColumn(), 4);

  // Erased and typed again, the line reuses its rows: no second scroll.
  EXPECT_EQ(screens[2].Row(21), Padded("MARK"));
  EXPECT_EQ(screens[2].Row(23), "? " + line.substr(0, 78));
  EXPECT_EQ(screens[2].Row(24), Padded(line.substr(78)));
}

TEST_F(LineInput, LineStartedOnRow25ContinuesOnTheScrolledWindow) {
  console.MoveCursor(23, 1);
  console.PrintText("MARK", false);
  console.MoveCursor(25, 70);
  const auto screens =
      EditInStages({Script({"ABCDEFGHIJKLMNOPQRST"}), Script({keys::Home, keys::Insert, "X"})});
  // Row 25 never scrolls; the wrap from it scrolls the window once.
  EXPECT_EQ(screens[0].Row(22), Padded("MARK"));
  // The index 69 counts from 0 and stands for column 70, where the prompt begins.
  EXPECT_EQ(screens[0].Row(25).substr(69), "? ABCDEFGHI");
  EXPECT_EQ(screens[0].Row(24), Padded("JKLMNOPQRST"));

  EXPECT_EQ(screens[1].Row(22), Padded("MARK"));
  EXPECT_EQ(screens[1].Row(25).substr(69), "? XABCDEFGH");
  EXPECT_EQ(screens[1].Row(24), Padded("IJKLMNOPQRST"));
  EXPECT_EQ(screens[1].CursorRow(), 25);
  EXPECT_EQ(screens[1].CursorColumn(), 73);
}

// The 255 characters kept take 78 cells after the prompt, two full rows of 80 and 17 cells on row
// 4, so the cursor waits in column 18.
TEST_F(LineInput, KeyBeyond255CharactersRingsAndIsDropped) {
  Press({std::string(256, 'A')});
  EditUntilScriptEnds();
  EXPECT_EQ(platform.Bells(), 1);
  EXPECT_EQ(screen().Row(1), "? " + std::string(78, 'A'));
  EXPECT_EQ(screen().Row(3), std::string(80, 'A'));
  EXPECT_EQ(screen().Row(4), Padded(std::string(17, 'A')));
  EXPECT_EQ(CursorPlace(), (Place{4, 18}));
}

// Home puts the cursor back on row 1, so the line end leads to row 2 although the text itself
// reaches into that row.
TEST_F(LineInput, EnterEndsTheLineFromTheRowTheCursorStandsOn) {
  const std::string line = Digits(100);
  Press({line, keys::Home, keys::Enter});
  EXPECT_EQ(InputText(console), line);
  EXPECT_EQ(CursorPlace(), (Place{2, 1}));
}

TEST_F(LineInput, RefusedNumberIsTypedAgainAfterRedoFromStart) {
  // Letters, a comma, a second decimal point and a value beyond the range of a float, which ends
  // near 3.4E38.
  for (const std::string refused : {"ABC", "12,345", "1.2.3", "1E39"}) {
    console.ClearScreen();
    console.MoveCursor(2, 1);
    // KEEP stands on the row that a refused line passes over. Enter leads to row 2 and a second
    // line end to row 3, where the message goes, so this text has to survive.
    console.PrintText("KEEP", false);
    console.MoveCursor(1, 1);
    console.PrintText("GUESS", false);
    Press({refused, keys::Enter, "12345", keys::Enter});
    EXPECT_EQ(InputNumber(console), 12345.0f);
    EXPECT_EQ(screen().Row(1), Padded("GUESS? " + refused));
    EXPECT_EQ(screen().Row(2), Padded("KEEP")) << refused;
    EXPECT_EQ(screen().Row(3), Padded("Redo from start")) << refused;
    EXPECT_EQ(screen().Row(4), Padded("? 12345")) << refused;
    EXPECT_EQ(CursorPlace(), (Place{5, 1})) << refused;
  }
}

TEST_F(LineInput, RefusedTextIsTypedAgainAfterRedoFromStart) {
  // The bare comma makes the first line fail. In the second the quotes protect it, and neither
  // they nor the blanks around them are part of the value, though the screen shows them as typed.
  Press({"A,B", keys::Enter, "  \"A, B\"  ", keys::Enter});
  EXPECT_EQ(InputText(console), "A, B");
  EXPECT_EQ(screen().Row(1), Padded("? A,B"));
  EXPECT_EQ(screen().Row(2), Padded(""));
  EXPECT_EQ(screen().Row(3), Padded("Redo from start"));
  EXPECT_EQ(screen().Row(4), Padded("?   \"A, B\""));
}

// Enter on row 1 leads to row 2, which still holds the last 22 characters of the line. The second
// line end steps over them, so the message lands on row 3 instead of on top of them.
TEST_F(LineInput, RefusedWrappedLineEndedOnItsFirstRowPassesOverItsSecond) {
  const std::string line = "A," + Digits(98);
  Press({line, keys::Home, keys::Enter, "OK", keys::Enter});
  EXPECT_EQ(InputText(console), "OK");
  EXPECT_EQ(screen().Row(2), Padded(line.substr(78)));
  EXPECT_EQ(screen().Row(3), Padded("Redo from start"));
  EXPECT_EQ(screen().Row(4), Padded("? OK"));
}

// Adds a watcher that presses the key the fatal stop waits for. Such a key cannot be queued
// beforehand, as the break discards what is in the queue.
class BreakDuringInput : public LineInput, public ScreenWatcher {
 protected:
  void SetUp() override { platform.watcher = this; }
  // The platform belongs to the base class and outlives this part of the object, so its pointer is
  // cleared before the watcher goes.
  void TearDown() override { platform.watcher = nullptr; }
  // The fatal stop waits for a key after throwing away the queue: one arrives
  // when its message is up, and the cursor shape then is noted.
  void Shown(const Screen& shown) override {
    // The flag limits this to one key. Without it, further showings of the message would queue
    // more, and the check for an empty queue could fail.
    if (!answered && shown.Row(shown.CursorRow()).starts_with("Hit any key")) {
      answered = true;
      styleAtTheLastWait = shown.Style();
      platform.Press("Q");
    }
  }
  // Gives the status carried by the exception that ends the program. An input that returns
  // normally is recorded as a failure with ADD_FAILURE, since the fatal GoogleTest macros cannot
  // be used in a function that returns a value.
  int StatusOfInput() {
    try {
      InputText(console);
    } catch (const ProgramEnd& end) {
      return end.status;
    }
    ADD_FAILURE() << "the input did not end the program";
    return -1;
  }

  bool answered = false;
  // Starts as a shape other than the expected Hidden, so the check cannot pass if no wait was
  // seen.
  CursorStyle styleAtTheLastWait = CursorStyle::Block;
};

TEST_F(BreakDuringInput, CtrlCWritesBreakAtTheEndOfTheTextAndStops) {
  // Left puts the cursor on B, so the text would read A*Break* if it were written at the cursor
  // instead of at the line's end. XYZ is still queued when the break comes and must be thrown
  // away, not taken as the key that answers the message.
  Press({"AB", keys::Left, keys::CtrlC, "XYZ"});
  EXPECT_EQ(StatusOfInput(), 0);
  EXPECT_EQ(screen().Row(1), Padded("? AB*Break*"));
  EXPECT_EQ(screen().Row(2), Padded("Hit any key to return to system"));
  EXPECT_EQ(CursorPlace(), (Place{3, 1}));
  EXPECT_TRUE(answered);
  EXPECT_EQ(styleAtTheLastWait, CursorStyle::Hidden);
  EXPECT_EQ(platform.QueuedKeys(), 0u);
}

// The cursor is on row 1 after Home, while the line ends on row 2 with its last 22 digits. The
// break text follows them from column 23, and the message starts on the next row.
TEST_F(BreakDuringInput, CtrlBreakOnAWrappedLineWritesAfterItsLastCharacter) {
  const std::string line = Digits(100);
  Press({line, keys::Home, keys::CtrlBreak});
  EXPECT_EQ(StatusOfInput(), 0);
  EXPECT_EQ(screen().Row(2), Padded(line.substr(78) + "*Break*"));
  EXPECT_EQ(screen().Row(3), Padded("Hit any key to return to system"));
}

}  // namespace
}  // namespace numbra
