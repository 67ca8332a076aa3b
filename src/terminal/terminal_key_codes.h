// The key decoding's codes from ncurses: getch() and ungetch() on the current
// screen, with the escape delay as the wait for the rest of a sequence.
#pragma once

#include "terminal/terminal_key_reader.h"

namespace numbra {

class CursesKeyCodes : public KeyCodes {
 public:
  int Read(Wait wait) override;
  void PutBack(int code) override;
};

}  // namespace numbra
