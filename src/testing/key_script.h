// Key scripts for tests and benchmarks: special keys (code 0 first) stay
// whole, any other text is typed one character per key.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "console/keys.h"

namespace numbra::test_support {

inline std::vector<std::string> Script(std::initializer_list<std::string> parts) {
  std::vector<std::string> script;
  for (const std::string& part : parts) {
    if (keys::IsScanCodeKey(part)) {
      script.push_back(part);
    } else {
      for (char c : part) script.emplace_back(1, c);
    }
  }
  return script;
}

}  // namespace numbra::test_support
