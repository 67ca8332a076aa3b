// The random generator and the conversions of values to whole numbers.
#pragma once

#include <cstdint>

namespace numbra {

// A 24-bit linear congruential generator. It lives for the whole run: only the
// menu reseeds it, and the reset between games leaves it alone.
class RandomGenerator {
 public:
  static constexpr std::uint32_t StartState = 0x050000;

  // The next value r, 0 <= r < 1.
  float NextRandom();
  // Replaces the upper 16 bits of the state from bits 32..63 of x.
  void SeedRandom(double x);

  std::uint32_t RandomState = StartState;
};

// The largest whole number not above the value. It takes a double so that a
// product such as 9 * r is floored exactly, never first rounded to single.
float Floor(double value);

// The nearest whole number, halfway cases to the even one; a fatal "Overflow"
// outside the signed 16-bit range.
std::int16_t RoundFractionToInteger(float value);

// The same, with the common case of a value already whole kept inline: the
// game rounds its indices, positions and counts, hundreds of times a game.
inline std::int16_t RoundToInteger(float value) {
  if (value >= -32768.0f && value <= 32767.0f) {
    const auto whole = static_cast<std::int16_t>(value);
    if (static_cast<float>(whole) == value) return whole;
  }
  return RoundFractionToInteger(value);
}

}  // namespace numbra
