// The engine benchmark: whole games played on the headless platform by the
// scripted player of the tests, for a book game and a one-word game, each in a short and a
// long game. It reports whole games per second and the cost of one more guess
// (its board row, its question and the typed answer), which the two lengths
// give by their difference. The figures have no target: a player cannot
// feel a game's microseconds.
//
// Google Benchmark's own table goes to stderr; the figures go to stdout, one
// per line, for bench/run to collect.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "result_line.h"
#include "shell/game_flow.h"
#include "testing/headless_platform.h"
#include "testing/scripted_player.h"

namespace {

using numbra::test_support::HeadlessPlatform;
using numbra::test_support::ScriptedPlayer;

constexpr int BookGame = 1;     // OLD TESTAMENT BOOKS NUMBRA I
constexpr int OneWordGame = 7;  // BIBLE WHO IS IT NUMBRA
constexpr int ShortGameGuesses = 8;
constexpr int LongGameGuesses = 16;

// One run of the program plays this many games back to back, their menu
// keys at each of as many different polls (as many different seeds) in turn:
// each seed's game comes round four times, the same game each time.
constexpr int BatchGames = 64;
constexpr int BatchSeeds = 16;
static_assert(BatchGames % BatchSeeds == 0);

std::int64_t MenuPoll(int game) {
  return 1 + game % BatchSeeds;
}

// Plays a batch of the given number of whole games in one run of the
// program: the title screen, the menu key at that game's poll, the game, "N"
// at the play-again question (back to the title screen), and so on; only the
// last play-again question, with no key left, ends the script. Says whether
// every game was won in the given number of guesses: every guess before the
// last a near miss, the last the secret. No pictures of the screen are
// kept: they are not the engine's work.
//
// A batch, rather than one game a run, because a run's end is the script's
// end: a thrown exception unwound through the game flow, which costs as much
// as a tenth of a game and which no player's game ever pays.
bool PlayBatch(int game, int guesses, int games) {
  HeadlessPlatform platform;
  numbra::Console console(platform);
  numbra::Program program(console);
  platform.PressAtPoll(std::to_string(game), MenuPoll(0));
  ScriptedPlayer player(platform, program);
  player.name = "BENCH PLAYER";
  player.nearMisses = guesses - 1;
  player.keepsSeen = false;
  player.playAgainKeys.assign(games - 1, "N");
  player.menuKeyAfterNo = std::to_string(game);
  for (int next = 1; next < games; ++next) player.menuPollsAfterNo.push_back(MenuPoll(next));
  try {
    numbra::RunProgram(program);
  } catch (const numbra::test_support::ScriptEnded&) {
  }
  return player.GuessesTyped() == guesses * games && player.GamesWon() == games;
}

void WholeGames(benchmark::State& state, int game) {
  const int guesses = static_cast<int>(state.range(0));
  std::int64_t played = 0;
  while (state.KeepRunning()) {
    const bool won = PlayBatch(game, guesses, BatchGames);
    played += BatchGames;
    if (!won) {
      state.SkipWithError("a scripted game of the batch did not end in a win");
      break;
    }
  }
  state.counters["games/s"] =
      benchmark::Counter(static_cast<double>(played), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(WholeGames, book, BookGame)
    ->Arg(ShortGameGuesses)
    ->Arg(LongGameGuesses)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeGames, one_word, OneWordGame)
    ->Arg(ShortGameGuesses)
    ->Arg(LongGameGuesses)
    ->Unit(benchmark::kMicrosecond);

// Shows Google Benchmark's table as usual and keeps the seconds per game of
// every run, by its name (each iteration plays a batch of games).
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal: the table usually goes through a pipe.
  CollectingReporter() : ConsoleReporter(isatty(STDERR_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  // With repetitions (--benchmark_repetitions), a figure is the median of
  // them, under the run's own name; without, the one run.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) {
        failures_[run.benchmark_name()] = run.error_message;
      } else if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name == "median") medians_[run.run_name.str()] = SecondsPerGameOf(run);
      } else if (run.iterations > 0) {
        secondsPerGame_[run.benchmark_name()] = SecondsPerGameOf(run);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  std::map<std::string, double> SecondsPerGame() const {
    std::map<std::string, double> seconds = secondsPerGame_;
    for (const auto& [name, median] : medians_) seconds[name] = median;
    return seconds;
  }
  const std::map<std::string, std::string>& Failures() const { return failures_; }

 private:
  static double SecondsPerGameOf(const Run& run) {
    return run.real_accumulated_time / static_cast<double>(run.iterations * BatchGames);
  }

  std::map<std::string, double> secondsPerGame_;
  std::map<std::string, double> medians_;
  std::map<std::string, std::string> failures_;
};

std::string RunName(const std::string& kind, int guesses) {
  return "WholeGames/" + kind + "/" + std::to_string(guesses);
}

// The two figures of one game kind; a figure whose runs are missing fails.
void PrintFigures(const CollectingReporter& reporter, const std::string& kind,
                  std::vector<numbra::bench::ResultLine>& lines) {
  using numbra::bench::ResultLine;
  const std::map<std::string, double> seconds = reporter.SecondsPerGame();
  const auto shortGame = seconds.find(RunName(kind, ShortGameGuesses));
  const auto longGame = seconds.find(RunName(kind, LongGameGuesses));

  ResultLine games = numbra::bench::Figure("engine." + kind + "_games", "games/s", "");
  ResultLine guess = numbra::bench::Figure("engine." + kind + "_guess", "us/guess", "");
  if (shortGame == seconds.end() || longGame == seconds.end()) {
    games.failure = guess.failure = "no complete run; see the table above";
  } else {
    games.value = 1 / shortGame->second;
    guess.value =
        (longGame->second - shortGame->second) * 1e6 / (LongGameGuesses - ShortGameGuesses);
  }
  lines.push_back(games);
  lines.push_back(guess);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  CollectingReporter reporter;
  reporter.SetOutputStream(&std::cerr);
  reporter.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::vector<numbra::bench::ResultLine> lines;
  PrintFigures(reporter, "book", lines);
  PrintFigures(reporter, "one_word", lines);
  bool complete = true;
  for (const auto& line : lines) {
    std::cout << numbra::bench::FormatResultLine(line) << '\n';
    complete = complete && !line.failure;
  }
  return complete ? 0 : 1;
}
