#include "numbergame/scoring.h"

#include <array>

namespace numbra {
namespace {

// ExtractDigit(value, PlaceValue - 1, PlaceValue), the digit of one leading
// place, without the nine comparisons. Its thresholds PlaceValue - 1,
// 2 * PlaceValue - 1, ... are whole numbers (every sum is exact), and a value
// is greater than a whole number exactly when its ceiling is; so between the
// first and the last threshold the count is the ceiling divided by the place
// value.
template <int PlaceValue>
float LeadingDigit(float value) {
  constexpr float FirstThreshold = PlaceValue - 1;
  constexpr float LastThreshold = 9 * PlaceValue - 1;
  if (!(value > FirstThreshold)) return 0;
  if (value > LastThreshold) return 9;
  // The value is positive and below 2^31 here, so the conversion floors it.
  const int floor = static_cast<int>(value);
  const int ceiling = static_cast<float>(floor) < value ? floor + 1 : floor;
  return static_cast<float>(ceiling / PlaceValue);
}

// Takes the place's digit off the working copy and returns it.
template <int PlaceValue>
float TakeLeadingDigit(float& rest) {
  const float digit = LeadingDigit<PlaceValue>(rest);
  rest = rest - static_cast<float>(PlaceValue) * digit;
  return digit;
}

// How many digits of the secret equal the value, all five compared at once.
int MatchesInSecret(float digit, const std::array<float, 5>& secret) {
  return static_cast<int>(digit == secret[0]) + static_cast<int>(digit == secret[1]) +
         static_cast<int>(digit == secret[2]) + static_cast<int>(digit == secret[3]) +
         static_cast<int>(digit == secret[4]);
}

}  // namespace

float ExtractDigit(float value, float firstThreshold, float step) {
  // The count is whole and at most 9: counted as an int and converted once, it
  // is the very float that adding 1 per threshold would give.
  float threshold = firstThreshold;
  int count = value > threshold ? 1 : 0;
  for (int i = 0; i < 8; ++i) {
    threshold = threshold + step;
    if (value > threshold) ++count;
  }
  return static_cast<float>(count);
}

void SplitGuess(ProgramState& state, float guess) {
  // A whole guess, as typed guesses nearly always are, has its decimal
  // digits as the five values: each leading digit is then its place's
  // quotient and the rest stays whole. They are taken apart at once rather
  // than one after the other.
  constexpr float HighestWholeSplit = 99999;
  if (guess >= 1 && guess <= HighestWholeSplit) {
    const int whole = static_cast<int>(guess);
    if (static_cast<float>(whole) == guess) {
      state.GuessDigits = {static_cast<float>(whole / 10000), static_cast<float>(whole / 1000 % 10),
                           static_cast<float>(whole / 100 % 10),
                           static_cast<float>(whole / 10 % 10), static_cast<float>(whole % 10)};
      return;
    }
  }
  float rest = guess;
  state.GuessDigits[0] = TakeLeadingDigit<10000>(rest);
  state.GuessDigits[1] = TakeLeadingDigit<1000>(rest);
  state.GuessDigits[2] = TakeLeadingDigit<100>(rest);
  state.GuessDigits[3] = TakeLeadingDigit<10>(rest);
  state.GuessDigits[4] = rest;
}

void ScoreGuess(ProgramState& state) {
  const auto& guess = state.GuessDigits;
  const auto& secret = state.SecretNumber;
  // Every count is whole and at most 25: counted as ints and converted once,
  // they are the floats that adding 1 per match would give.
  // Added up without a branch: which digits are in place is the guess's
  // secret, and a branch on it is mispredicted about once a guess.
  int located = 0;
  for (int i = 0; i < 5; ++i) located += static_cast<int>(guess[i] == secret[i]);
  state.LocatedCount = static_cast<float>(located);
  if (located == 5) return;

  // The secret's digits are all different, so every guess digit matches at
  // most one other position and the two counts never add up to more than 5.
  // The pairs of equal digits are the located ones and the misplaced ones.
  int matched = 0;
  for (float digit : guess) matched += MatchesInSecret(digit, secret);
  state.MisplacedCount = static_cast<float>(matched - located);
  state.MatchedCount = static_cast<float>(matched);
}

}  // namespace numbra
