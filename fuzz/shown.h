// How a fuzz target writes an input it rejects: printable ASCII as it
// stands, every other byte as \xNN, so a report can be read and retyped.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace numbra {

inline std::string Shown(std::string_view text) {
  std::string shown;
  for (unsigned char c : text) {
    char hex[8];
    (void)std::snprintf(hex, sizeof hex, c >= ' ' && c < 127 ? "%c" : "\\x%02x", c);
    shown += hex;
  }
  return shown;
}

}  // namespace numbra
