/*
 * Feeds scripted keys to a line editor with no screen or console behind it, then checks the three
 * things a caller can read back: the text, the cursor index and the insert flag. A table of
 * scripts covers typing, moving and erasing, each case starting from an empty editor. Further
 * tests sort keys by whether they end insert mode and by the outcome they return. The last ones
 * fill the line to its 255 characters, where lengthening has to be refused while overwriting and
 * moving go on working.
 */
#include "console/line_editor.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "console/keys.h"
#include "testing/key_script.h"

namespace numbra {

using test_support::Script;

namespace {

// The outcome of each key is dropped here, so a refused key inside a script goes unnoticed; tests
// that care about an outcome call Apply themselves. The editor keeps its text in its own array, so
// it can be returned by value.
LineEditor EditorAfter(const std::vector<std::string>& script) {
  LineEditor editor;
  for (const std::string& key : script) editor.Apply(key);
  return editor;
}

// The expected values are the state after the last key. The cursor is an index from 0 to the
// line's length, not a screen column.
struct EditCase {
  const char* what;
  std::vector<std::string> script;
  std::string line;
  std::size_t cursor;
  bool insertMode;
};

// "ONE, TWO  3X": words start at 0, 5 and 10; the line ends at 12.
const std::string Words = "ONE, TWO  3X";

// Two cases traced: ABC and two Lefts leave the cursor at 1, so X and Y replace B and C and Z is
// appended, giving AXYZ with the cursor at 4. For the Tab cases, X leaves the cursor at 1 and the
// stop is (1 / 8 + 1) * 8 = 8, so seven blanks are typed: they replace B to H in overwrite mode,
// and push the old text right in insert mode.
const EditCase EditCases[] = {
    {"typing appends", Script({"ABC"}), "ABC", 3, false},
    {"overwrite replaces, then appends", Script({"ABC", keys::Left, keys::Left, "XYZ"}), "AXYZ", 4,
     false},
    {"Ins inserts at the cursor", Script({"ABC", keys::Home, keys::Insert, "XY"}), "XYABC", 2,
     true},
    {"Ctrl+R inserts too", Script({"ABC", keys::Left, keys::Ctrl('R'), "X"}), "ABXC", 3, true},
    {"Ins again overwrites", Script({"ABC", keys::Home, keys::Insert, keys::Insert, "X"}), "XBC", 1,
     false},
    {"Left", Script({"ABC", keys::Left}), "ABC", 2, false},
    {"Left stops at the start", Script({"AB", keys::Left, keys::Left, keys::Left}), "AB", 0, false},
    {"Right inside the line", Script({"AB", keys::Home, keys::Right}), "AB", 1, false},
    {"Right at the end appends a blank", Script({"AB", keys::Right, keys::Right}), "AB  ", 4,
     false},
    {"Ctrl+Left from the end", Script({Words, keys::CtrlLeft}), Words, 10, false},
    {"Ctrl+Left twice", Script({Words, keys::CtrlLeft, keys::CtrlLeft}), Words, 5, false},
    {"Ctrl+B to the first word", Script({Words, keys::Ctrl('B'), keys::Ctrl('B'), keys::Ctrl('B')}),
     Words, 0, false},
    {"Ctrl+Left inside a word goes to its start",
     Script({Words, keys::Home, keys::Right, keys::Right, keys::CtrlLeft}), Words, 0, false},
    {"Ctrl+Right from the start", Script({Words, keys::Home, keys::CtrlRight}), Words, 5, false},
    {"Ctrl+F twice", Script({Words, keys::Home, keys::Ctrl('F'), keys::Ctrl('F')}), Words, 10,
     false},
    {"Ctrl+Right past the last word goes to the end",
     Script({Words, keys::Home, keys::CtrlRight, keys::CtrlRight, keys::CtrlRight}), Words, 12,
     false},
    {"Home", Script({"ABC", keys::Home}), "ABC", 0, false},
    {"Ctrl+K", Script({"ABC", keys::Ctrl('K')}), "ABC", 0, false},
    {"End", Script({"ABC", keys::Home, keys::End}), "ABC", 3, false},
    {"Ctrl+N", Script({"ABC", keys::Home, keys::Ctrl('N')}), "ABC", 3, false},
    {"Del under the cursor", Script({"ABC", keys::Home, keys::Delete}), "BC", 0, false},
    {"Del at the end does nothing", Script({"ABC", keys::Delete}), "ABC", 3, false},
    {"Del keeps insert mode", Script({"ABC", keys::Home, keys::Insert, keys::Delete}), "BC", 0,
     true},
    {"Backspace deletes to the left", Script({"ABC", keys::Left, keys::Backspace}), "AC", 1, false},
    {"Backspace at the end", Script({"ABC", keys::Backspace}), "AB", 2, false},
    {"Backspace at the start deletes under the cursor",
     Script({"ABC", keys::Home, keys::Backspace}), "BC", 0, false},
    {"Backspace on an empty line", Script({keys::Backspace}), "", 0, false},
    {"Tab to column 8", Script({"AB", keys::Tab}), "AB      ", 8, false},
    {"Tab on a multiple of 8 goes to the next", Script({"ABCDEFGH", keys::Tab}), "ABCDEFGH        ",
     16, false},
    {"Tab overwrites in overwrite mode", Script({"ABCDEFGHIJ", keys::Home, "X", keys::Tab}),
     "X       IJ", 8, false},
    {"Tab inserts in insert mode", Script({"ABCDEFGHIJ", keys::Home, keys::Insert, "X", keys::Tab}),
     "X       ABCDEFGHIJ", 8, true},
    {"Esc erases the line", Script({"ABC", keys::Left, keys::Escape}), "", 0, false},
    {"Ctrl+U erases the line", Script({"ABC", keys::Ctrl('U')}), "", 0, false},
    {"Ctrl+End erases to the end", Script({"ABCDE", keys::Left, keys::Left, keys::CtrlEnd}), "ABC",
     3, false},
    {"Ctrl+E erases to the end", Script({"ABCDE", keys::Home, keys::Right, keys::Ctrl('E')}), "A",
     1, false},
    {"typing after an erase", Script({"ABC", keys::Escape, "X"}), "X", 1, false},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EditCase. A failing case is then reported by its description.
void PrintTo(const EditCase& edit, std::ostream* out) {
  *out << edit.what;
}

// Carries only the table parameter. The plain tests below that use the same suite name do not
// derive from it, and the table's suite is registered as Table/EditorKeys, so the two do not
// clash.
class EditorKeys : public testing::TestWithParam<EditCase> {};

TEST_P(EditorKeys, LeaveTheLineCursorAndMode) {
  const EditCase& edit = GetParam();
  const LineEditor editor = EditorAfter(edit.script);
  EXPECT_EQ(editor.Line(), edit.line);
  EXPECT_EQ(editor.Cursor(), edit.cursor);
  EXPECT_EQ(editor.InsertMode(), edit.insertMode);
}

// GoogleTest takes only letters, digits and underscores in a test name, so the rest of the
// description is dropped: "Ctrl+B to the first word" becomes CtrlBtothefirstword. Names must be
// unique in the suite, so two descriptions may not differ in blanks or punctuation alone.
INSTANTIATE_TEST_SUITE_P(Table, EditorKeys, testing::ValuesIn(EditCases),
                         [](const testing::TestParamInfo<EditCase>& info) {
                           std::string name;
                           for (char c : std::string(info.param.what)) {
                             if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                 (c >= '0' && c <= '9'))
                               name += c;
                           }
                           return name;
                         });

// Both loops start inside ABCD at index 2, with text on either side, so that moves and erases in
// both directions have something to act on.
TEST(EditorKeys, MovesAndErasesSwitchBackToOverwrite) {
  const std::string switchers[] = {
      keys::Left,      keys::Right,     keys::CtrlLeft,  keys::Ctrl('B'), keys::CtrlRight,
      keys::Ctrl('F'), keys::Home,      keys::Ctrl('K'), keys::End,       keys::Ctrl('N'),
      keys::Escape,    keys::Ctrl('U'), keys::CtrlEnd,   keys::Ctrl('E'), keys::Enter};
  for (const std::string& key : switchers) {
    // Insert has to come last, because Left itself switches insert mode off. A fresh editor for
    // each key keeps one key's effect from hiding the next one's.
    LineEditor editor = EditorAfter(Script({"ABCD", keys::Left, keys::Left, keys::Insert}));
    editor.Apply(key);
    EXPECT_FALSE(editor.InsertMode()) << "key code " << int(key.back());
  }
  // X and Tab go through typing, which reads the flag without changing it, and the two deletions
  // leave it alone. F1 is ignored and Up refused before any verb runs.
  const std::string keepers[] = {"X",       keys::Delete,      keys::Backspace,
                                 keys::Tab, keys::Function(1), keys::Up};
  for (const std::string& key : keepers) {
    LineEditor editor = EditorAfter(Script({"ABCD", keys::Left, keys::Left, keys::Insert}));
    editor.Apply(key);
    EXPECT_TRUE(editor.InsertMode()) << "key code " << int(key.back());
  }
}

struct OutcomeCase {
  std::string key;
  KeyOutcome outcome;
};

TEST(EditorKeys, OutcomeOfKeysWithoutAnEditingEffect) {
  // The last three are single characters outside the range from blank to tilde, so they end in the
  // control key switch's default. That holds for '\xe9' whether char is signed or not, and a lone
  // zero byte is not a scan code key, which needs two characters.
  std::vector<OutcomeCase> cases = {
      {keys::Enter, KeyOutcome::Accepted},
      {keys::CtrlC, KeyOutcome::Break},
      {keys::CtrlBreak, KeyOutcome::Break},
      {keys::Ctrl('J'), KeyOutcome::Ignored},
      {keys::Up, KeyOutcome::Refused},
      {keys::Down, KeyOutcome::Refused},
      {keys::PageUp, KeyOutcome::Refused},
      {keys::PageDown, KeyOutcome::Refused},
      {keys::CtrlHome, KeyOutcome::Refused},
      {keys::ScanCodeKey(99), KeyOutcome::Refused},
      {std::string(1, '\x7f'), KeyOutcome::Refused},
      {std::string(1, '\xe9'), KeyOutcome::Refused},
      {std::string(1, '\0'), KeyOutcome::Refused},
  };
  for (int n = 1; n <= 12; ++n) cases.push_back({keys::Function(n), KeyOutcome::Ignored});
  // Control characters the editor gives no meaning ring the bell.
  for (char letter : std::string("ADGLOPQSTVWXYZ")) {
    cases.push_back({keys::Ctrl(letter), KeyOutcome::Refused});
  }
  // Codes 28 to 31 lie between Esc and the blank, which is the first printable character.
  for (char code = 28; code < 32; ++code)
    cases.push_back({std::string(1, code), KeyOutcome::Refused});

  for (const OutcomeCase& c : cases) {
    // With the cursor between A and B, a stray move either way, a deletion or a typed character
    // would show in the checks below.
    LineEditor editor = EditorAfter(Script({"AB", keys::Left}));
    EXPECT_EQ(editor.Apply(c.key), c.outcome) << "key code " << int(c.key.back());
    EXPECT_EQ(editor.Line(), "AB") << "key code " << int(c.key.back());
    EXPECT_EQ(editor.Cursor(), 1u) << "key code " << int(c.key.back());
  }
}

TEST(EditorKeys, EnterAcceptsTheWholeLineWhereverTheCursorIs) {
  LineEditor editor = EditorAfter(Script({"JOHN SMITH", keys::Home, keys::Right}));
  EXPECT_EQ(editor.Apply(keys::Enter), KeyOutcome::Accepted);
  EXPECT_EQ(editor.Line(), "JOHN SMITH");
}

// GoogleTest builds a new fixture for each test, so edits made in one do not reach the next.
class FullLine : public testing::Test {
 protected:
  // A line of 255 characters, the cursor at its end.
  LineEditor editor = EditorAfter(Script({std::string(LineEditor::MaxLength, 'A')}));
};

// The first three keys try to append at index 255. After Home and Insert the same B would have to
// shift the text, and is refused although the cursor is not at the end.
TEST_F(FullLine, RefusesWhatWouldLengthenIt) {
  EXPECT_EQ(editor.Apply("B"), KeyOutcome::Refused);
  EXPECT_EQ(editor.Apply(keys::Right), KeyOutcome::Refused);
  EXPECT_EQ(editor.Apply(keys::Tab), KeyOutcome::Refused);
  editor.Apply(keys::Home);
  editor.Apply(keys::Insert);
  EXPECT_EQ(editor.Apply("B"), KeyOutcome::Refused);
  EXPECT_EQ(editor.Line(), std::string(255, 'A'));
  EXPECT_EQ(editor.Cursor(), 0u);
}

TEST_F(FullLine, StillTakesOverwritingAndMoves) {
  EXPECT_EQ(editor.Apply(keys::Home), KeyOutcome::Edited);
  EXPECT_EQ(editor.Apply("B"), KeyOutcome::Edited);
  EXPECT_EQ(editor.Apply(keys::Right), KeyOutcome::Edited);
  EXPECT_EQ(editor.Line(), "B" + std::string(254, 'A'));
  EXPECT_EQ(editor.Cursor(), 2u);
}

// From 250 the stop is (250 / 8 + 1) * 8 = 256, one past the limit. Five blanks replace the
// characters 250 to 254, and the sixth would have to append. A refused Tab can therefore still
// have changed the line.
TEST_F(FullLine, TabTypesTheBlanksThatFitThenRings) {
  for (int i = 0; i < 5; ++i) editor.Apply(keys::Left);  // cursor 250
  EXPECT_EQ(editor.Apply(keys::Tab), KeyOutcome::Refused);
  EXPECT_EQ(editor.Line(), std::string(250, 'A') + std::string(5, ' '));
  EXPECT_EQ(editor.Cursor(), 255u);
}

// The stop is 8, but each inserted blank lengthens the line: 250 + 5 reaches 255 and the sixth is
// refused, leaving the cursor at 5 with the old text intact behind the blanks.
TEST(EditorLimit, InsertedTabStopsAtTheLimit) {
  LineEditor editor = EditorAfter(Script({std::string(250, 'A'), keys::Home, keys::Insert}));
  EXPECT_EQ(editor.Apply(keys::Tab), KeyOutcome::Refused);
  EXPECT_EQ(editor.Line(), std::string(5, ' ') + std::string(250, 'A'));
  EXPECT_EQ(editor.Cursor(), 5u);
}

}  // namespace
}  // namespace numbra
