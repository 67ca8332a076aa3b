// Stage two of the key reading: the data. How terminals send each of the
// console's special keys (named_keys.h), by the key's name: the ncurses KEY_
// codes that stand for it, the terminfo name of a key that has no KEY_ code,
// and the raw sequences common terminals send that their terminfo entries may
// lack (Ctrl+Left under TERM=screen, Home and End under TERM=xterm inside
// tmux); a console key no terminal can send is listed as having none. Then
// the numeric keypad's sequences per terminal type, and the key table made
// from both, which turns one code from getch() into a key text.
//
// ncurses turns the bytes a key sends into one code: a byte as itself, a
// special key as a KEY_ code. Which sequences are known comes from terminfo,
// and terminfo does not always say what the terminal really sends, so the
// common sequences are taught to ncurses as well (curses_input.cpp): a key
// left undecoded would reach the game as Esc followed by typing.
//
// The numeric keypad is read in application mode, where it sends SS3
// sequences instead of the characters printed on its keys: in numeric mode
// some terminals (tmux among them) send the keypad's Enter as a line feed,
// the byte of Ctrl+J, which the line editor ignores. DEC terminals and their
// emulators (xterm, screen, tmux, vt100) send ESC O p to ESC O y for 0 to 9
// and ESC O M for Enter; the Linux console sends the same for those, but its
// own finals for + - * / (ESC O l, S, R, Q), where xterm's are ESC O k, m, j,
// o. Terminfo names only a few of these keys (ka1, kc1 and so on, for the
// keypad's corners), and by position, not by what they type: ka1 is the 7
// under xterm but the 1 under vt100. So they are read by their sequences,
// per terminal type, whatever KEY_ code ncurses gave.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace numbra {

// The special keys.
struct TerminalKey {
  std::string_view name;
  // KEY_ codes; the first is the one taught for the raw sequences.
  std::vector<int> codes;
  // The terminfo name of a key ncurses numbers at run time, or nullptr.
  const char* capability;
  std::vector<const char*> sequences;
  // True for a console key that no terminal sends.
  bool none = false;
};

const std::vector<TerminalKey>& TerminalKeys();

// The console's key text for the key of that name.
std::string KeyTextOf(const TerminalKey& key);

// The numeric keypad.
enum class KeypadLayout { Dec, LinuxConsole };

// The layout of the keypad of a terminal type ($TERM).
KeypadLayout KeypadLayoutOf(std::string_view terminalType);

struct KeypadKey {
  std::string sequence;
  // The key text: the character printed on the key, or Enter.
  std::string text;
};

// Every keypad sequence of the layout and what it types.
const std::vector<KeypadKey>& KeypadKeys(KeypadLayout layout);

// What a sequence types when it comes from the keypad, or nothing.
std::optional<std::string> KeypadText(std::string_view sequence, KeypadLayout layout);

// The key table: codes from getch() to key texts.
class KeyTable {
 public:
  // The special keys every terminal's KEY_ codes stand for; no terminal needed.
  KeyTable();
  // Adds the current terminal's Ctrl+cursor keys and numeric keypad, teaches
  // ncurses the common sequences its terminfo entry lacks and has it forget
  // the mouse key, which the game never uses. Needs the screen set up; this
  // half asks curses' library, so it is defined with the curses input
  // (curses_input.cpp) and the rest of the table links without it.
  void LearnCurrentTerminal();

  // The key text for one code from getch(), or nothing for a code the game
  // has no key for (those are dropped, never queued).
  std::optional<std::string> TextFor(int code) const;

 private:
  void LearnKeypad(KeypadLayout layout);
  // The code taught for the key's sequences.
  int CodeFor(const TerminalKey& key);
  int UnusedCode();

  std::unordered_map<int, std::string> special_;
  int nextPrivateCode_;
};

}  // namespace numbra
