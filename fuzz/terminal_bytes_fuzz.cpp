// The terminal's key reading with ncurses itself in the loop: the input's
// bytes arrive on the keyboard side of a real ncurses screen (through a pipe)
// and are read back as the terminal platform reads them, getch() and the key
// decoding, with the key table taught for that terminal. The first byte picks
// the terminal type; 0xFE in the bytes is a pause longer than the escape
// delay.
//
// Every key text must be one the console knows, and a burst made only of
// whole control sequences, control strings, 8-bit sequences and UTF-8
// characters (known to the terminal or not) must give no typed character but
// what its numeric keypad keys type: a key may come of it, never its bytes.
#include <curses.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "console/keys.h"
#include "known_keys.h"
#include "shown.h"
#include "terminal/curses_input.h"
#include "terminal/key_decoding.h"
#include "terminal/key_tables.h"

namespace numbra {
namespace {

constexpr std::uint8_t PauseByte = 0xfe;
// A burst is in the pipe whole before it is read, so no wait is needed for
// the rest of a sequence, and none is made at a burst's end (the pause).
constexpr int EscapeDelayMs = 0;

struct Terminal {
  SCREEN* screen;
  KeyTable table;
  KeypadLayout layout;
};

int keyboardRead = -1;
int keyboardWrite = -1;
std::vector<Terminal> terminals;

// One curses screen per terminal type, all reading the same pipe; made before
// the fuzzing starts, so that their memory is no finding of the first input.
void OpenTerminals() {
  int fds[2];
  if (pipe(fds) != 0) std::abort();
  fcntl(fds[0], F_SETFL, O_NONBLOCK);
  keyboardRead = fds[0];
  keyboardWrite = fds[1];
  FILE* keyboard = fdopen(fds[0], "r");
  FILE* display = std::fopen("/dev/null", "w");
  for (const char* type : {"xterm", "screen", "linux", "vt100"}) {
    SCREEN* screen = newterm(type, display, keyboard);
    if (screen == nullptr) continue;
    set_term(screen);
    set_escdelay(EscapeDelayMs);
    // The modes the game reads its keys in.
    SetKeyInputModes();
    terminals.push_back({screen, KeyTable(), KeypadLayoutOf(type)});
    terminals.back().table.LearnCurrentTerminal();
  }
  if (terminals.empty()) {
    (void)std::fprintf(stderr,
                       "terminal bytes: no terminfo entry for xterm, screen, linux or vt100\n");
    std::abort();
  }
}

[[noreturn]] void Fail(const char* what, const std::string& key) {
  // The abort that follows is the report; the text only explains it.
  (void)std::fprintf(stderr, "terminal bytes: %s: %s\n", what, Shown(key).c_str());
  std::abort();
}

// The grammar of the sequences the decoding drops whole, or types as the
// keypad's keys; each returns where the sequence ends, or npos.
constexpr std::size_t NoSequence = std::string::npos;

bool IsFinal(unsigned char c) {
  return c >= 0x40 && c <= 0x7e;
}

// After ESC [ or the 8-bit CSI.
std::size_t CsiEnd(const std::string& burst, std::size_t i) {
  if (i == burst.size()) return NoSequence;
  if (burst[i] == 'M') {
    // Each of a mouse report's bytes is 32 plus a button, column or row.
    if (burst.size() - i < 4) return NoSequence;
    for (std::size_t at = i + 1; at < i + 4; ++at) {
      if (static_cast<unsigned char>(burst[at]) < ' ') return NoSequence;
    }
    return i + 4;
  }
  if (burst[i] == '[') {
    return i + 1 < burst.size() && IsFinal(burst[i + 1]) ? i + 2 : NoSequence;
  }
  while (i < burst.size() && burst[i] >= 0x30 && burst[i] <= 0x3f) ++i;
  while (i < burst.size() && burst[i] >= 0x20 && burst[i] <= 0x2f) ++i;
  return i < burst.size() && IsFinal(burst[i]) ? i + 1 : NoSequence;
}

// After ESC O or the 8-bit SS3: parameters, then a final byte.
std::size_t Ss3End(const std::string& burst, std::size_t i) {
  while (i < burst.size() && burst[i] >= 0x30 && burst[i] <= 0x3f) ++i;
  return i < burst.size() && IsFinal(burst[i]) ? i + 1 : NoSequence;
}

// After a control string's introducer: the body, then BEL, ST or ESC \.
std::size_t StringEnd(const std::string& burst, std::size_t i) {
  for (; i < burst.size(); ++i) {
    const unsigned char c = burst[i];
    if (c == 0x07 || c == 0x9c) return i + 1;
    if (c == 0x1b && i + 1 < burst.size() && burst[i + 1] == '\\') return i + 2;
  }
  return NoSequence;
}

std::size_t Utf8End(const std::string& burst, std::size_t i, int continuations) {
  for (int n = 0; n < continuations; ++n, ++i) {
    if (i == burst.size()) return NoSequence;
    const unsigned char c = burst[i];
    if (c < 0x80 || c > 0xbf) return NoSequence;
  }
  return i;
}

std::size_t SequenceEnd(const std::string& burst, std::size_t i) {
  const unsigned char c = burst[i];
  if (c == 0x9b) return CsiEnd(burst, i + 1);
  if (c == 0x8f) return Ss3End(burst, i + 1);
  if (c == 0x9d || c == 0x90 || c == 0x9f || c == 0x9e || c == 0x98) return StringEnd(burst, i + 1);
  if (c >= 0xc2 && c <= 0xdf) return Utf8End(burst, i + 1, 1);
  if (c >= 0xe0 && c <= 0xef) return Utf8End(burst, i + 1, 2);
  if (c >= 0xf0 && c <= 0xf4) return Utf8End(burst, i + 1, 3);
  if (c != 0x1b || i + 1 == burst.size()) return NoSequence;
  const char opener = burst[i + 1];
  if (opener == '[') return CsiEnd(burst, i + 2);
  if (opener == 'O') return Ss3End(burst, i + 2);
  if (opener == ']' || opener == 'P' || opener == '_' || opener == '^' || opener == 'X') {
    return StringEnd(burst, i + 2);
  }
  return NoSequence;
}

// If the burst is one or more whole sequences: the characters its keypad
// keys may type (ESC O p is a 0 on the keypad), which are the only typing
// allowed to come of it.
std::optional<std::multiset<char>> WholeSequences(const std::string& burst, KeypadLayout layout) {
  if (burst.empty()) return std::nullopt;
  std::multiset<char> keypad;
  for (std::size_t i = 0; i < burst.size();) {
    const std::size_t end = SequenceEnd(burst, i);
    if (end == NoSequence) return std::nullopt;
    if (const auto text = KeypadText(burst.substr(i, end - i), layout); text && text->size() == 1) {
      keypad.insert((*text)[0]);
    }
    i = end;
  }
  return keypad;
}

// Sends the burst to the keyboard side and reads every key it gives.
std::vector<std::string> KeysOf(const std::string& burst, const KeyTable& table) {
  if (!burst.empty() && write(keyboardWrite, burst.data(), burst.size()) < 0) std::abort();
  // No wait for a string's next byte either: the burst is all there is.
  CursesKeyCodes codes(keyboardRead, 0);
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
    std::optional<std::multiset<char>> keypad = WholeSequences(burst, terminal.layout);
    for (const std::string& key : KeysOf(burst, terminal.table)) {
      if (!IsConsoleKey(key)) Fail("a key text the console does not know", key);
      if (!keypad || key.size() != 1 || key[0] < ' ') continue;
      const auto typed = keypad->find(key[0]);
      if (typed == keypad->end()) Fail("a control sequence reached the game as typing", burst);
      keypad->erase(typed);
    }
    burst.clear();
  }
  return 0;
}
