/*
 * Pins the generator to known states and digits, and checks the edges of the two conversions to
 * whole numbers. The generator tests each build their own RandomGenerator and read or set
 * RandomState directly, so the integer state is compared as well as the float made from it. Digit
 * joins the two halves by passing NextRandom's result through Floor.
 */
#include "console/random.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "console/program_end.h"

namespace numbra {
namespace {

constexpr float StateRange = 16777216.0f;

// A secret digit: floor(9 * r) + 1, with the product kept exact.
float Digit(float r) {
  // The double literal makes the product a double: a 24-bit r times 9 needs at most 28 bits, so
  // nothing is rounded before Floor.
  return Floor(9.0 * r) + 1;
}

TEST(Random, SequenceFromTheStartState) {
  const std::uint32_t states[] = {11837123, 8949370, 9722709, 4858052, 5065847};
  const float values[] = {0.7055475f, 0.5334240f, 0.5795186f, 0.2895625f, 0.3019480f};
  RandomGenerator random;
  EXPECT_EQ(random.RandomState, 327680u);
  for (int i = 0; i < 5; ++i) {
    const float r = random.NextRandom();
    EXPECT_EQ(random.RandomState, states[i]);
    // A state below 2^24 fits a float and the divisor is a power of two, so exact equality holds;
    // the seven-digit decimals below need a tolerance.
    EXPECT_EQ(r, states[i] / StateRange);
    EXPECT_NEAR(r, values[i], 5e-8);
  }
}

TEST(Random, SequenceAfterSeedingWithTen) {
  const std::uint32_t states[] = {0x9332C3, 0x3CD27A, 0x878F55, 0x4084C4, 0xFA2077};
  const float digits[] = {6, 3, 5, 3, 9};
  RandomGenerator random;
  // As a double, 10 is 0x4024000000000000: w2 = 0000, w3 = 4024, and the start state's low byte is
  // 00.
  random.SeedRandom(10.0f);
  EXPECT_EQ(random.RandomState, 0x402400u);
  for (int i = 0; i < 5; ++i) {
    const float r = random.NextRandom();
    EXPECT_EQ(random.RandomState, states[i]);
    EXPECT_EQ(r, states[i] / StateRange);
    EXPECT_EQ(Digit(r), digits[i]);
  }
}

TEST(Random, SeedingReplacesTheUpper16BitsFromTheTopWordsOfTheDouble) {
  RandomGenerator random;
  random.SeedRandom(12340.0f);  // w2 = 1A00, w3 = 40C8
  EXPECT_EQ(random.RandomState, 0x5AC800u);
  // Stepping from a low byte of 00 leaves C3, which gives the next seeding a nonzero byte to keep.
  random.NextRandom();
  const std::uint32_t lowByte = random.RandomState & 0xFF;
  random.SeedRandom(10.0f);
  EXPECT_EQ(random.RandomState, 0x402400u | lowByte);
  // Bits 0 to 31 of the double play no part.
  RandomGenerator other = random;
  other.SeedRandom(std::bit_cast<double>(std::uint64_t{0x40240000FFFFFFFF}));
  EXPECT_EQ(other.RandomState, random.RandomState);
}

TEST(Random, LargestStateGivesADigitBelowTen) {
  RandomGenerator random;
  random.RandomState = 12895468;  // the state before 16777215
  const float r = random.NextRandom();
  EXPECT_EQ(random.RandomState, 16777215u);
  EXPECT_LT(r, 1.0f);
  // 9 * r is about 8.9999995 here, which floors to 8.
  EXPECT_EQ(Digit(r), 9);
}

TEST(Random, FloorIsTheLargestWholeNumberNotAbove) {
  EXPECT_EQ(Floor(2.7), 2);
  EXPECT_EQ(Floor(3.0), 3);
  EXPECT_EQ(Floor(-2.5), -3);
  EXPECT_EQ(Floor(0.0), 0);
  // Rounded to single first this would be 3.
  EXPECT_EQ(Floor(2.99999999), 2);
  // The nearest float to 16777219 is 16777220, which is above it.
  EXPECT_EQ(Floor(16777219.0), 16777218.0f);
}

TEST(Random, RoundToIntegerTakesHalfwayCasesToEven) {
  const std::vector<std::pair<float, int>> cases = {
      {2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {0.5f, 0},         {1.5f, 2},          {-1.5f, -2},
      {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {32767.0f, 32767}, {-32768.0f, -32768}};
  for (auto [value, whole] : cases) EXPECT_EQ(RoundToInteger(value), whole) << value;
}

TEST(Random, RoundToIntegerOutsideSixteenBitsIsAnOverflow) {
  // 32767.5 is a halfway case that goes to the even 32768, one past the range.
  for (float value : {32768.0f, 32767.5f, -32769.0f, 1e10f, -1e10f}) {
    try {
      RoundToInteger(value);
      ADD_FAILURE() << "no fatal error for " << value;
    } catch (const FatalError& error) {
      EXPECT_EQ(error.message, "Overflow");
    }
  }
}

}  // namespace
}  // namespace numbra
