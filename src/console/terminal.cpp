/*
 * Prints a notice to stderr and returns 2 without calling the function it is given.
 */
#include "console/terminal.h"

#include <cstdio>

namespace numbra {

int RunInTerminal(const std::function<int(Platform&)>&) {
  std::fputs("numbra: the terminal is not ready yet\n", stderr);
  return 2;
}

}  // namespace numbra
