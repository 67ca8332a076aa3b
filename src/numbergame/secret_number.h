// The secret number of a game: five different digits from 1 to 9.
#pragma once

#include "console/random.h"
#include "shell/program_state.h"

namespace numbra {

// One digit draw: the next random value r gives Floor(9 * r) + 1, 1 to 9.
float DrawDigit(RandomGenerator& random);

// Fills SecretNumber S1 to S5 in that order. A digit equal to an earlier one
// is drawn again on its own; every attempt takes exactly one random value, so
// the generator's state at the start fixes the secret and every later draw.
void DrawSecret(ProgramState& state, RandomGenerator& random);

}  // namespace numbra
