#include "numbergame/guess_loop.h"

namespace numbra {

// Until the number game is written, a game ends the program after the name.
void GameSetup(Program&) {
  throw ProgramEnd{0};
}

}  // namespace numbra
