#include "numbergame/secret_number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace numbra {
namespace {

using Digits = std::array<float, 5>;

RandomGenerator AfterDraws(RandomGenerator random, int draws) {
  for (int i = 0; i < draws; ++i) random.NextRandom();
  return random;
}

TEST(DrawSecret, AlwaysGivesFiveDifferentDigitsFromOneToNine) {
  RandomGenerator random;
  ProgramState state;
  for (int game = 0; game < 20000; ++game) {
    DrawSecret(state, random);
    Digits sorted = state.SecretNumber;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_GE(sorted.front(), 1) << "game " << game;
    ASSERT_LE(sorted.back(), 9) << "game " << game;
    ASSERT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "game " << game;
  }
}

// Seeded with 10 the digit draws run 6, 3, 5, 3, 9, 1, 2, ...: the second 3
// is drawn again, so the secret takes six values.
TEST(DrawSecret, RedrawsARepeatedDigitWithOneValuePerAttempt) {
  RandomGenerator random;
  random.SeedRandom(10);
  const RandomGenerator start = random;
  ProgramState state;
  DrawSecret(state, random);
  EXPECT_EQ(state.SecretNumber, (Digits{6, 3, 5, 9, 1}));
  EXPECT_EQ(random.RandomState, AfterDraws(start, 6).RandomState);
}

// From state 109755 the draws run 4 9 | 4 8 | 4 4 8 4 4 4 4 8 2 | 4 8 8 4 2
// 4 2 2 5: only the digit in hand is drawn again, however often.
TEST(DrawSecret, KeepsDrawingOnlyTheDigitInHand) {
  RandomGenerator random;
  random.RandomState = 109755;
  const RandomGenerator start = random;
  ProgramState state;
  DrawSecret(state, random);
  EXPECT_EQ(state.SecretNumber, (Digits{4, 9, 8, 2, 5}));
  EXPECT_EQ(random.RandomState, AfterDraws(start, 22).RandomState);
}

TEST(DrawDigit, TheLargestRandomValueGivesNineNotTen) {
  RandomGenerator random;
  random.RandomState = 12895468;  // the state before 16777215
  EXPECT_EQ(DrawDigit(random), 9);
  EXPECT_EQ(random.RandomState, 16777215u);
}

}  // namespace
}  // namespace numbra
