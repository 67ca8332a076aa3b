#include "console/random.h"

#include <cmath>
#include <cstring>

#include "console/program_end.h"

namespace numbra {
namespace {

constexpr std::uint32_t Multiplier = 0xFD43FD;
constexpr std::uint32_t Increment = 0xC39EC3;
constexpr std::uint32_t StateMask = 0xFFFFFF;
constexpr float StateRange = 16777216.0f;

}  // namespace

float RandomGenerator::NextRandom() {
  RandomState =
      static_cast<std::uint32_t>((std::uint64_t{RandomState} * Multiplier + Increment) & StateMask);
  return static_cast<float>(RandomState) / StateRange;
}

void RandomGenerator::SeedRandom(double x) {
  // memcpy rather than std::bit_cast: not every standard library we build
  // with has the latter yet.
  std::uint64_t bits = 0;
  static_assert(sizeof bits == sizeof x);
  std::memcpy(&bits, &x, sizeof bits);
  const auto w2 = static_cast<std::uint32_t>((bits >> 32) & 0xFFFF);
  const auto w3 = static_cast<std::uint32_t>((bits >> 48) & 0xFFFF);
  RandomState = (RandomState & 0xFF) | ((w2 ^ w3) << 8);
}

float Floor(double value) {
  const double whole = std::floor(value);
  // Above 2^24 the nearest float may lie above the value; every float there is
  // whole, so the one just below is the answer.
  float result = static_cast<float>(whole);
  if (result > whole) result = std::nextafter(result, -HUGE_VALF);
  return result;
}

std::int16_t RoundFractionToInteger(float value) {
  const float rounded = std::nearbyint(value);  // the default mode rounds half to even
  if (!(rounded >= -32768.0f && rounded <= 32767.0f)) throw FatalError{Overflow, "RoundToInteger"};
  return static_cast<std::int16_t>(rounded);
}

}  // namespace numbra
