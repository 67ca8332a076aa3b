// Splitting a guess into its five digits and scoring it against the secret.
#pragma once

#include "shell/program_state.h"

namespace numbra {

// How many of the nine thresholds firstThreshold, firstThreshold + step, ...,
// firstThreshold + 8 * step the value is strictly greater than: 0 to 9.
float ExtractDigit(float value, float firstThreshold, float step);

// Fills GuessDigits G1 to G5 from an accepted guess (10000 to 99999). G1 to G4
// are whole digits; G5 is what remains, which keeps any fraction of the guess
// and can be negative when a fraction lifted the digit before it.
void SplitGuess(ProgramState& state, float guess);

// Sets LocatedCount; unless it is 5 (the secret is found) also
// MisplacedCount and MatchedCount = LocatedCount + MisplacedCount.
void ScoreGuess(ProgramState& state);

}  // namespace numbra
