/*
 * Accepts a text as a wait only if all of it is a number in range.
 */
#include "terminal/terminal_escape_delay.h"

#include <charconv>
#include <cstring>

namespace numbra {

int EscapeDelayFrom(const char* value) {
  if (value == nullptr) return DefaultEscapeDelayMs;
  const char* end = value + std::strlen(value);
  int ms = -1;
  const auto [stop, error] = std::from_chars(value, end, ms);
  // "10ms" parses as 10 but stops at the m, so it is refused.
  if (error != std::errc() || stop != end || ms < 0 || ms > LongestEscapeDelayMs) {
    return DefaultEscapeDelayMs;
  }
  return ms;
}

}  // namespace numbra
