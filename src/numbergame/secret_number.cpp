#include "numbergame/secret_number.h"

namespace numbra {
namespace {

bool IsAmongFirst(const ProgramState& state, int count, float digit) {
  for (int i = 0; i < count; ++i) {
    if (state.SecretNumber[i] == digit) return true;
  }
  return false;
}

}  // namespace

float DrawDigit(RandomGenerator& random) {
  // The product is floored in double precision, so it never rounds up to 9.
  return Floor(9.0 * double(random.NextRandom())) + 1;
}

void DrawSecret(ProgramState& state, RandomGenerator& random) {
  for (int position = 0; position < 5; ++position) {
    float digit = DrawDigit(random);
    while (IsAmongFirst(state, position, digit)) digit = DrawDigit(random);
    state.SecretNumber[position] = digit;
  }
}

}  // namespace numbra
