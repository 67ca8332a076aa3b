// The terminal's key reading with ncurses itself in the loop: the input's
// bytes arrive on the keyboard side of a real ncurses screen (through a pipe)
// and are read back as the terminal platform reads them, getch() and the key
// decoding, with the key table taught for that terminal. The first byte picks
// the terminal type; 0xFE in the bytes is a pause longer than the escape
// delay.
//
// Every key text must be one the console knows, and a burst made only of
// whole control sequences (known to the terminal or not) must give no typed
// character: a key may come of it, never its bytes.
#include <curses.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "console/keys.h"
#include "known_keys.h"
#include "shown.h"
#include "terminal/terminal_key_codes.h"
#include "terminal/terminal_key_reader.h"
#include "terminal/terminal_keys.h"

namespace numbra {
namespace {

constexpr std::uint8_t PauseByte = 0xfe;
// A burst is in the pipe whole before it is read, so no wait is needed for
// the rest of a sequence, and none is made at a burst's end (the pause).
constexpr int EscapeDelayMs = 0;

struct Terminal {
  SCREEN* screen;
  KeyTable table;
};

int keyboardWrite = -1;
std::vector<Terminal> terminals;

// One curses screen per terminal type, all reading the same pipe; made before
// the fuzzing starts, so that their memory is no finding of the first input.
void OpenTerminals() {
  int fds[2];
  if (pipe(fds) != 0) std::abort();
  fcntl(fds[0], F_SETFL, O_NONBLOCK);
  keyboardWrite = fds[1];
  FILE* keyboard = fdopen(fds[0], "r");
  FILE* display = std::fopen("/dev/null", "w");
  for (const char* type : {"xterm", "screen", "linux", "vt100"}) {
    SCREEN* screen = newterm(type, display, keyboard);
    if (screen == nullptr) continue;
    set_term(screen);
    set_escdelay(EscapeDelayMs);
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    terminals.push_back({screen, KeyTable()});
    terminals.back().table.LearnCurrentTerminal();
  }
  if (terminals.empty()) {
    std::fprintf(stderr, "terminal bytes: no terminfo entry for xterm, screen, linux or vt100\n");
    std::abort();
  }
}

[[noreturn]] void Fail(const char* what, const std::string& key) {
  std::fprintf(stderr, "terminal bytes: %s: %s\n", what, Shown(key).c_str());
  std::abort();
}

// True if the burst is one or more whole control sequences: ESC [ params
// intermediates final, ESC O final, ESC [ [ final or the mouse report ESC [ M
// and three bytes.
bool OnlyWholeSequences(const std::string& burst) {
  std::size_t i = 0;
  if (burst.empty()) return false;
  while (i < burst.size()) {
    if (burst[i++] != '\033' || i == burst.size()) return false;
    auto final = [&](std::size_t at) { return burst[at] >= 0x40 && burst[at] <= 0x7e; };
    if (burst[i] == 'O') {
      if (++i == burst.size() || !final(i)) return false;
      ++i;
      continue;
    }
    if (burst[i++] != '[' || i == burst.size()) return false;
    if (burst[i] == 'M') {
      // Each of the report's bytes is 32 plus a button, column or row.
      if (burst.size() - i < 4) return false;
      for (std::size_t at = i + 1; at < i + 4; ++at) {
        if (static_cast<unsigned char>(burst[at]) < ' ') return false;
      }
      i += 4;
      continue;
    }
    if (burst[i] == '[') {
      if (++i == burst.size() || !final(i)) return false;
      ++i;
      continue;
    }
    while (i < burst.size() && burst[i] >= 0x30 && burst[i] <= 0x3f) ++i;
    while (i < burst.size() && burst[i] >= 0x20 && burst[i] <= 0x2f) ++i;
    if (i == burst.size() || !final(i)) return false;
    ++i;
  }
  return true;
}

// Sends the burst to the keyboard side and reads every key it gives.
std::vector<std::string> KeysOf(const std::string& burst, const KeyTable& table) {
  if (!burst.empty() && write(keyboardWrite, burst.data(), burst.size()) < 0) std::abort();
  CursesKeyCodes codes;
  std::vector<std::string> keys;
  for (;;) {
    const int code = getch();
    if (code == ERR) break;
    if (auto key = DecodeKey(code, codes, table)) keys.push_back(*key);
  }
  return keys;
}

}  // namespace
}  // namespace numbra

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  numbra::OpenTerminals();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace numbra;
  if (size == 0) return 0;
  Terminal& terminal = terminals[data[0] % terminals.size()];
  set_term(terminal.screen);
  std::string burst;
  for (std::size_t i = 1; i <= size; ++i) {
    if (i < size && data[i] != PauseByte) {
      burst += static_cast<char>(data[i]);
      continue;
    }
    const bool wholeSequences = OnlyWholeSequences(burst);
    for (const std::string& key : KeysOf(burst, terminal.table)) {
      if (!IsConsoleKey(key)) Fail("a key text the console does not know", key);
      if (wholeSequences && key.size() == 1 && key[0] >= ' ') {
        Fail("a control sequence reached the game as typing", burst);
      }
    }
    burst.clear();
  }
  return 0;
}
