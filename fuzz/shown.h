// How a fuzz target writes an input it rejects: printable ASCII as it
// stands, every other byte as \xNN, so a report can be read and retyped.
#pragma once

#include <string>
#include <string_view>

namespace numbra {

inline std::string Shown(std::string_view text) {
  constexpr std::string_view HexDigits = "0123456789abcdef";
  std::string shown;
  for (unsigned char c : text) {
    if (c >= ' ' && c < 127) {
      shown += static_cast<char>(c);
    } else {
      shown += "\\x";
      shown += HexDigits[c / 16];
      shown += HexDigits[c % 16];
    }
  }
  return shown;
}

}  // namespace numbra
