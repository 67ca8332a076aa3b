// What every step of the game works on: the console, the random generator
// and the program state.
#pragma once

#include "console/console.h"
#include "console/random.h"
#include "shell/program_state.h"

namespace numbra {

struct Program {
  explicit Program(Console& console) : console(console) {}

  Console& console;
  RandomGenerator random;
  ProgramState state;
};

}  // namespace numbra
