/*
 * Tests the scoring from the bottom up: the threshold count alone, the split built on it, then the
 * score of a split guess. Each table row gets its own ProgramState, and the score rows pass
 * through SplitGuess first, so a broken split fails there too. Exact comparison works because the
 * fractions used, .5 and .25, have exact float values.
 */
#include "numbergame/scoring.h"

#include <gtest/gtest.h>

#include <array>

namespace numbra {
namespace {

using Digits = std::array<float, 5>;

TEST(ExtractDigit, CountsOnlyThresholdsStrictlyBelowTheValue) {
  EXPECT_EQ(ExtractDigit(9999, 9999, 10000), 0);
  EXPECT_EQ(ExtractDigit(10000, 9999, 10000), 1);
  EXPECT_EQ(ExtractDigit(19999, 9999, 10000), 1);
  EXPECT_EQ(ExtractDigit(19999.5f, 9999, 10000), 2);
  EXPECT_EQ(ExtractDigit(99999, 9999, 10000), 9);
  // The count is bounded at both ends: below the first threshold it is 0, and above the ninth,
  // here 89, it stays 9.
  EXPECT_EQ(ExtractDigit(-0.5f, 9, 10), 0);
  EXPECT_EQ(ExtractDigit(1e9f, 9, 10), 9);
}

struct SplitCase {
  float guess;
  Digits digits;
};

class SplitGuessTable : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitGuessTable, GivesTheFiveDigitValues) {
  ProgramState state;
  SplitGuess(state, GetParam().guess);
  EXPECT_EQ(state.GuessDigits, GetParam().digits);
}

// 19999.5 exceeds 9999 and 19999, so the first digit is 2 and the rest is 19999.5 - 20000 = -0.5,
// which passes no later threshold.
INSTANTIATE_TEST_SUITE_P(
    Guesses, SplitGuessTable,
    testing::Values(SplitCase{12345, {1, 2, 3, 4, 5}}, SplitCase{10000, {1, 0, 0, 0, 0}},
                    SplitCase{99999, {9, 9, 9, 9, 9}}, SplitCase{19999, {1, 9, 9, 9, 9}},
                    SplitCase{20000, {2, 0, 0, 0, 0}}, SplitCase{10203, {1, 0, 2, 0, 3}},
                    // A fraction stays in the units unless it lifts a digit
                    // over a threshold; then the remainder goes negative.
                    SplitCase{12345.5f, {1, 2, 3, 4, 5.5f}},
                    SplitCase{19999.5f, {2, 0, 0, 0, -0.5f}},
                    SplitCase{12349.5f, {1, 2, 3, 5, -0.5f}},
                    SplitCase{12399.5f, {1, 2, 4, 0, -0.5f}},
                    SplitCase{10000.25f, {1, 0, 0, 0, 0.25f}}));

// No row may locate all five digits: ScoreGuess then returns before it sets the other two counts.
struct ScoreCase {
  Digits secret;
  float guess;
  float located;
  float misplaced;
};

class ScoreGuessTable : public testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreGuessTable, CountsLocatedAndMatchedDigits) {
  const ScoreCase& score = GetParam();
  ProgramState state;
  state.SecretNumber = score.secret;
  SplitGuess(state, score.guess);
  ScoreGuess(state);
  EXPECT_EQ(state.LocatedCount, score.located);
  EXPECT_EQ(state.MisplacedCount, score.misplaced);
  EXPECT_EQ(state.MatchedCount, score.located + score.misplaced);
}

constexpr Digits Secret12345{1, 2, 3, 4, 5};

// 10203 locates its 1 and finds 2 and 3 in other positions, so 1 and 2. 19999.5 splits into 2, 0,
// 0, 0, -0.5, which leaves no 9 to match.
INSTANTIATE_TEST_SUITE_P(
    Guesses, ScoreGuessTable,
    testing::Values(ScoreCase{Secret12345, 54321, 1, 4},
                    // Each of the four other 1s matches S1.
                    ScoreCase{Secret12345, 11111, 1, 4}, ScoreCase{Secret12345, 67890, 0, 0},
                    // A guess digit 0 never matches.
                    ScoreCase{Secret12345, 10203, 1, 2},
                    // A fractional units value never matches, so it can never win.
                    ScoreCase{Secret12345, 12345.5f, 4, 0}, ScoreCase{Secret12345, 12354, 3, 2},
                    ScoreCase{{9, 8, 7, 6, 5}, 56789, 1, 4},
                    ScoreCase{{9, 8, 7, 6, 5}, 99999, 1, 4},
                    ScoreCase{{9, 8, 7, 6, 5}, 19999.5f, 0, 0}));

TEST(ScoreGuess, TheSecretItselfLocatesAllFiveAndLeavesTheOtherCountsAlone) {
  ProgramState state;
  state.SecretNumber = Secret12345;
  // Counting on would give 0 and 5 here, so 3 and 4 survive only if ScoreGuess returns early.
  state.MisplacedCount = 3;
  state.MatchedCount = 4;
  SplitGuess(state, 12345);
  ScoreGuess(state);
  EXPECT_EQ(state.LocatedCount, 5);
  // The win needs only LocatedCount; nothing else is counted for that guess.
  EXPECT_EQ(state.MisplacedCount, 3);
  EXPECT_EQ(state.MatchedCount, 4);
}

}  // namespace
}  // namespace numbra
