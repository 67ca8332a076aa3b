// The ways the program leaves its flow. They travel as exceptions from deep in
// the flow up to the one place that gives the terminal back and exits.
#pragma once

#include <string>

namespace numbra {

// The program ends with this exit status (the normal end, the fatal stop).
struct ProgramEnd {
  int status = 0;
};

// A fatal error such as "Illegal function call": the console reports it with
// the message and where it was raised, then makes the fatal stop.
struct FatalError {
  std::string message;
  std::string where;
};

// Ends the program normally: status 0, the screen as it stands.
[[noreturn]] inline void EndProgram() {
  throw ProgramEnd{0};
}

inline constexpr const char* IllegalFunctionCall = "Illegal function call";
inline constexpr const char* Overflow = "Overflow";

}  // namespace numbra
