#include "terminal/terminal_key_codes.h"

#include <curses.h>

namespace numbra {

int CursesKeyCodes::Read(Wait wait) {
  timeout(wait == Wait::Now ? 0 : get_escdelay());
  const int code = getch();
  timeout(0);
  return code == ERR ? None : code;
}

void CursesKeyCodes::PutBack(int code) {
  ungetch(code);
}

}  // namespace numbra
