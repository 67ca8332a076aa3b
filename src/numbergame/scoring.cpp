#include "numbergame/scoring.h"

namespace numbra {
namespace {

struct PlaceValue {
  float firstThreshold;
  float step;
};

// One less than each multiple of the place value, so a whole number exactly on
// a multiple already counts as the next digit.
constexpr PlaceValue LeadingPlaces[] = {{9999, 10000}, {999, 1000}, {99, 100}, {9, 10}};

}  // namespace

float ExtractDigit(float value, float firstThreshold, float step) {
  float threshold = firstThreshold;
  float count = value > threshold ? 1 : 0;
  for (int i = 0; i < 8; ++i) {
    threshold = threshold + step;
    if (value > threshold) count = count + 1;
  }
  return count;
}

void SplitGuess(ProgramState& state, float guess) {
  float rest = guess;
  for (int position = 0; position < 4; ++position) {
    const PlaceValue& place = LeadingPlaces[position];
    const float digit = ExtractDigit(rest, place.firstThreshold, place.step);
    state.GuessDigits[position] = digit;
    rest = rest - place.step * digit;
  }
  state.GuessDigits[4] = rest;
}

void ScoreGuess(ProgramState& state) {
  const auto& guess = state.GuessDigits;
  const auto& secret = state.SecretNumber;
  float located = 0;
  for (int i = 0; i < 5; ++i) {
    if (guess[i] == secret[i]) located = located + 1;
  }
  state.LocatedCount = located;
  if (located == 5) return;

  // The secret's digits are all different, so every guess digit matches at
  // most one other position and the two counts never add up to more than 5.
  float misplaced = 0;
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j) {
      if (i != j && guess[i] == secret[j]) misplaced = misplaced + 1;
    }
  }
  state.MisplacedCount = misplaced;
  state.MatchedCount = located + misplaced;
}

}  // namespace numbra
