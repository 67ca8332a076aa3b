// The engine benchmark: whole games played on the headless platform by the
// scripted player of the tests, for a book game and a one-word game, each in a short and a
// long game. It reports whole games per second and the cost of one more guess
// (its board row, its question and the typed answer), which the two lengths
// give by their difference.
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

// Whole games a second that the engine should reach: tens of thousands.
constexpr double GamesPerSecondTarget = 10000;

// Plays one whole game from program start to the play-again question, the
// menu key arriving at the given poll, and says whether it was won in the
// given number of guesses: every guess before the last a near miss, the last
// the secret. No pictures of the screen are kept: they are not the engine's
// work.
bool PlayWholeGame(int game, int guesses, std::int64_t menuPoll) {
  HeadlessPlatform platform;
  numbra::Console console(platform);
  numbra::Program program(console);
  platform.PressAtPoll(std::to_string(game), menuPoll);
  ScriptedPlayer player(platform, program);
  player.name = "BENCH PLAYER";
  player.nearMisses = guesses - 1;
  player.keepsSeen = false;
  try {
    numbra::RunProgram(program);
  } catch (const numbra::test_support::ScriptEnded&) {
  }
  return player.GuessesTyped() == guesses &&
         console.GetScreen().Row(23).starts_with(" YOU GUESSED IT IN");
}

void WholeGames(benchmark::State& state, int game) {
  const int guesses = static_cast<int>(state.range(0));
  std::int64_t played = 0;
  for (auto _ : state) {
    // A different poll of the menu key seeds a different game each time.
    const bool won = PlayWholeGame(game, guesses, 1 + played % 16);
    ++played;
    if (!won) {
      state.SkipWithError("the scripted game did not end in a win");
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
// every run, by its name.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal: the table usually goes through a pipe.
  CollectingReporter() : ConsoleReporter(isatty(STDERR_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) {
        failures_[run.benchmark_name()] = run.error_message;
      } else if (run.iterations > 0) {
        secondsPerGame_[run.benchmark_name()] =
            run.real_accumulated_time / static_cast<double>(run.iterations);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  const std::map<std::string, double>& SecondsPerGame() const { return secondsPerGame_; }
  const std::map<std::string, std::string>& Failures() const { return failures_; }

 private:
  std::map<std::string, double> secondsPerGame_;
  std::map<std::string, std::string> failures_;
};

std::string RunName(const std::string& kind, int guesses) {
  return "WholeGames/" + kind + "/" + std::to_string(guesses);
}

// The two figures of one game kind; a figure whose runs are missing fails.
void PrintFigures(const CollectingReporter& reporter, const std::string& kind,
                  std::vector<numbra::bench::ResultLine>& lines) {
  using numbra::bench::ResultLine;
  using numbra::bench::Target;
  const auto& seconds = reporter.SecondsPerGame();
  const auto shortGame = seconds.find(RunName(kind, ShortGameGuesses));
  const auto longGame = seconds.find(RunName(kind, LongGameGuesses));

  ResultLine games = numbra::bench::Figure("engine." + kind + "_games", "games/s", "target");
  games.reference = GamesPerSecondTarget;
  SetTarget(games, Target::AtLeast, GamesPerSecondTarget);
  // The budget of one guess: a game of the short length within the games target.
  const double guessBudget = 1e6 / GamesPerSecondTarget / ShortGameGuesses;
  ResultLine guess = numbra::bench::Figure("engine." + kind + "_guess", "us/guess", "target");
  guess.reference = guessBudget;
  SetTarget(guess, Target::AtMost, guessBudget);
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
