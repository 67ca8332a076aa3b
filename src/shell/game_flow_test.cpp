#include "shell/game_flow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/keys.h"
#include "shell/game_catalogue.h"
#include "testing/headless_platform.h"

namespace numbra {

using test_support::HeadlessPlatform;
using test_support::ScriptEnded;
using test_support::WatchScreens;

namespace {

// Pictures of the screen: one line per row, "NN|" and then the row's cells from
// column 1 on; blanks at the end of a row are left off.
//
//    column:         1         2         3         4         5         6         7         8
//            12345678901234567890123456789012345678901234567890123456789012345678901234567890
constexpr std::string_view TitleScreenPicture = R"(
01|
02| ******************************************************************************
03| **                                                                          **
04| **                    BIBLE NUMBRA COMPUTER GAMES                           **
05| **                                                                          **
06| ******************************************************************************
07|
08|
09|        1 OLD TESTAMENT BOOKS I               6 BIBLE BOOKS NUMBRA II
10|
11|        2 OLD TESTAMENT BOOKS II              7 BIBLE WHO IS IT NUMBRA
12|
13|        3 NEW TESTAMENT BOOKS I               8 BIBLE WHERE IS IT NUMBRA
14|
15|        4 NEW TESTAMENT BOOKS II              9 BIBLE WHAT IS IT NUMBRA
16|
17|        5 BIBLE BOOKS NUMBRA I                0 EXIT TO QBASIC
18|
19|
20|
21|                       WRITTEN BY THE NUMBRA WORKSHOP
22|                             POST BOX 0, LANTERNWICK
23|                       VALE OF NOWHERE ZZ 00000
24|
25|
)";

// A game's screen at the name prompt, its title left out of row 4.
constexpr std::string_view NamePromptPicture = R"(
01|
02| ******************************************************************************
03| **                                                                          **
04| **                                                                          **
05| **                                                                          **
06| ******************************************************************************
07|
08| THE OBJECT OF THIS GAME IS TO GUESS A FIVE DIGIT NUMBER (NO DIGITS ARE USED
09|
10| TWICE). YOU MUST ALSO ANSWER BIBLE QUESTIONS THAT APPEAR ON THE SCREEN.
11|
12|
13|
14|WHAT IS YOUR NAME?
15|
16|
17|
18|
19|
20|
21|
22|
23|
24|
25|
)";

// The 25 rows of 80 cells a picture shows.
std::vector<std::string> PictureRows(std::string_view picture) {
  std::vector<std::string> rows;
  std::size_t start = picture.front() == '\n' ? 1 : 0;
  while (start < picture.size()) {
    const std::size_t end = picture.find('\n', start);
    std::string line(picture.substr(start, end - start));
    start = end + 1;
    const std::string label = (rows.size() < 9 ? "0" : "") + std::to_string(rows.size() + 1) + "|";
    EXPECT_EQ(line.substr(0, 3), label) << "picture rows must be numbered in order";
    std::string cells = line.substr(3);
    EXPECT_LE(cells.size(), std::size_t{Screen::Columns}) << "picture row " << label;
    cells.resize(Screen::Columns, ' ');
    rows.push_back(cells);
  }
  EXPECT_EQ(rows.size(), std::size_t{Screen::Rows});
  return rows;
}

void ExpectScreenRows(const Screen& screen, const std::vector<std::string>& rows) {
  ASSERT_EQ(rows.size(), std::size_t{Screen::Rows});
  for (int row = 1; row <= Screen::Rows; ++row) {
    EXPECT_EQ(screen.Row(row), rows[row - 1]) << "screen row " << row;
  }
}

std::string ScreenRowWith(std::string_view text, int column) {
  std::string row(Screen::Columns, ' ');
  row.replace(column - 1, text.size(), text);
  return row;
}

// What the generator holds after the menu seeded a fresh one with these values.
std::uint32_t StateSeededWith(const std::vector<double>& seeds) {
  RandomGenerator generator;
  for (double seed : seeds) generator.SeedRandom(seed);
  return generator.RandomState;
}

// One run of the program on the headless platform.
struct HeadlessRun {
  HeadlessPlatform platform;
  Console console{platform};
  Program program{console};

  // Runs until the program waits for a key the script does not have, which for a
  // chosen game is the name prompt.
  void UntilScriptEnds() { EXPECT_THROW(RunProgram(program), ScriptEnded); }
};

TEST(TitleScreen, DrawsTitleCreditsFrameAndMenuOnAClearedScreen) {
  HeadlessRun run;
  Screen& screen = run.console.GetScreen();
  for (int row = 1; row <= Screen::Rows; ++row) {
    for (int column = 1; column <= Screen::Columns; ++column) screen.SetCell(row, column, '#');
  }

  EXPECT_EQ(TitleScreen(run.program), FlowStep::MenuLoop);

  ExpectScreenRows(screen, PictureRows(TitleScreenPicture));
  // The last menu line ends with a line break.
  EXPECT_EQ(screen.CursorRow(), 18);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST(MenuLoop, ZeroEndsWithStatusZeroAtTheEndOfItsPassLeavingTheMenuAsDrawn) {
  HeadlessRun run;
  run.platform.Press("0");

  EXPECT_EQ(RunProgram(run.program), 0);

  ExpectScreenRows(run.console.GetScreen(), PictureRows(TitleScreenPicture));
  EXPECT_EQ(run.platform.Polls(), 1);
  EXPECT_EQ(run.platform.Steps(), 600);
  EXPECT_EQ(run.program.random.RandomState, RandomGenerator::StartState);
  // Where the wiping of the prompt left it.
  EXPECT_EQ(run.console.GetScreen().CursorRow(), 20);
  EXPECT_EQ(run.console.GetScreen().CursorColumn(), 1);
}

TEST(MenuLoop, PromptIsShownOnlyDuringTheMiddlePauseOfEachPass) {
  HeadlessRun run;
  run.platform.PressAtPoll("0", 3);
  // Row 19 as the screen was last shown at each step count; the pauses of a
  // pass begin at its steps 0, 200 and 400.
  std::map<std::int64_t, std::string> promptRowAt;
  WatchScreens watch(run.platform, [&](const Screen& screen) {
    promptRowAt[run.platform.Steps()] = screen.Row(19);
  });

  EXPECT_EQ(RunProgram(run.program), 0);

  const std::string hidden(Screen::Columns, ' ');
  const std::string shown = ScreenRowWith("INPUT GAME CHOICE NUMBER", 25);
  const std::map<std::int64_t, std::string> expected = {
      {0, hidden},    {200, shown},   {400, hidden}, {600, hidden},  {800, shown},
      {1000, hidden}, {1200, hidden}, {1400, shown}, {1600, hidden}, {1800, hidden},
  };
  EXPECT_EQ(promptRowAt, expected);
}

TEST(MenuLoop, KeysSeedTheGeneratorWithTenPerPollUpToTheKeyThatEntersTheGame) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::int64_t>> keysAtPoll;  // poll 0: waiting from the start
    float game;
    std::vector<double> seeds;
    std::int64_t polls;
  };
  const std::vector<Case> cases = {
      {"a key waiting before the first poll", {{"7", 0}}, 7, {10}, 1},
      {"a digit at the fourth poll", {{"9", 4}}, 9, {40}, 4},
      {"a rejected letter, then a digit", {{"A", 2}, {"3", 5}}, 3, {20, 50}, 5},
      {"a rejected key waiting, then a digit", {{"Q", 0}, {"1", 0}}, 1, {10, 20}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessRun run;
    for (const auto& [key, poll] : c.keysAtPoll) run.platform.PressAtPoll(key, poll);

    run.UntilScriptEnds();

    const ProgramState& state = run.program.state;
    EXPECT_EQ(state.GameNumber, c.game);
    EXPECT_EQ(state.SeedCounter, 10.0f * static_cast<float>(c.polls));
    EXPECT_EQ(run.program.random.RandomState, StateSeededWith(c.seeds));
    // The key is acted on at the end of the pass that polled it.
    EXPECT_EQ(run.platform.Polls(), c.polls);
    EXPECT_EQ(run.platform.Steps(), 600 * c.polls);
  }
}

TEST(MenuLoop, SeedingWithTenGivesTheKnownState) {
  HeadlessRun run;
  run.platform.Press("5");
  run.UntilScriptEnds();
  EXPECT_EQ(run.program.random.RandomState, 0x402400u);
}

TEST(MenuLoop, KeysThatAreNoGameNumberAreDroppedAfterSeeding) {
  struct Case {
    std::string key;
    float gameNumber;  // the key's character code minus 48, after upper-casing
  };
  const std::vector<Case> cases = {
      {"A", 17},
      {"a", 17},
      {"z", 42},
      // The key after the last game's: ":" after "9".
      {std::string(1, static_cast<char>(MenuKeyOf(Games.back())[0] + 1)),
       static_cast<float>(Games.size() + 1)},
      {"/", -1},
      {keys::Function(1), -48},
      {keys::ScanCodeKey('3'), -48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.key));
    HeadlessRun run;
    run.platform.PressAtPoll(c.key, 1);
    run.platform.PressAtPoll("0", 2);

    EXPECT_EQ(RunProgram(run.program), 0);

    ExpectScreenRows(run.console.GetScreen(), PictureRows(TitleScreenPicture));
    EXPECT_EQ(run.program.state.GameNumber, c.gameNumber);
    EXPECT_EQ(run.program.random.RandomState, StateSeededWith({10}));
    EXPECT_EQ(run.platform.Polls(), 2);
  }
}

TEST(GameEntry, ShowsTheTitleAndIntroductionAndAsksForTheName) {
  struct Case {
    const char* key;
    const char* title;
    int titleColumn;
    float bookColumn;
  };
  const std::vector<Case> cases = {
      {"1", "OLD TESTAMENT BOOKS NUMBRA I", 26, 1}, {"2", "OLD TESTAMENT BOOKS NUMBRA II", 26, 1},
      {"3", "NEW TESTAMENT BOOKS NUMBRA I", 30, 2}, {"4", "NEW TESTAMENT BOOKS NUMBRA II", 26, 2},
      {"5", "BIBLE BOOKS NUMBRA I", 30, 0},         {"6", "BIBLE BOOKS NUMBRA II", 26, 0},
      {"7", "BIBLE WHO IS IT NUMBRA", 29, 0},       {"8", "BIBLE WHERE IS IT NUMBRA", 26, 0},
      {"9", "BIBLE WHAT IS IT NUMBRA", 26, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    HeadlessRun run;
    run.platform.Press(c.key);

    run.UntilScriptEnds();

    std::vector<std::string> rows = PictureRows(NamePromptPicture);
    rows[3].replace(c.titleColumn - 1, std::string_view(c.title).size(), c.title);
    const Screen& screen = run.console.GetScreen();
    ExpectScreenRows(screen, rows);
    // The line input waits right after "WHAT IS YOUR NAME? ".
    EXPECT_EQ(screen.CursorRow(), 14);
    EXPECT_EQ(screen.CursorColumn(), 20);

    const ProgramState& state = run.program.state;
    EXPECT_EQ(state.GameNumber, static_cast<float>(c.key[0] - '0'));
    EXPECT_EQ(state.BookColumn, c.bookColumn);
    // The number game writes the name line in the title's column.
    EXPECT_EQ(state.CursorColumn, static_cast<float>(c.titleColumn - 1));
  }
}

TEST(GameFlow, GameStartReadsTheTypedAndEditedName) {
  HeadlessPlatform platform;
  Console console(platform);
  Program program(console);
  platform.Press("1");
  platform.Type("JON");
  platform.Press(keys::Left);
  platform.Press(keys::Insert);
  platform.Type("H");
  platform.Press(keys::Enter);
  // The screen as the name's last key leaves it, before the number game
  // clears it; the run then stops at the number game's first guess.
  std::string afterName;
  WatchScreens watch(platform, [&](const Screen& shown) {
    if (afterName.empty() && platform.QueuedKeys() == 0) afterName = shown.Dump();
  });
  EXPECT_THROW(RunProgram(program), ScriptEnded);
  EXPECT_EQ(program.state.TypedName, "JOHN");
  EXPECT_NE(afterName.find("WHAT IS YOUR NAME? JOHN "), std::string::npos);
}

TEST(GameFlow, BreakAtTheNamePromptEndsWithStatusZero) {
  HeadlessPlatform platform;
  Console console(platform);
  Program program(console);
  WatchScreens watch(platform, [&](const Screen& shown) {
    if (shown.Row(shown.CursorRow()).starts_with("Hit any key")) platform.Press("Q");
  });
  platform.Press("1");
  platform.Type("AB");
  platform.Press(keys::CtrlC);
  EXPECT_EQ(RunProgram(program), 0);
  EXPECT_NE(console.GetScreen().Dump().find("WHAT IS YOUR NAME? AB*Break*"), std::string::npos);
}

}  // namespace
}  // namespace numbra
