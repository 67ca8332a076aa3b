// The half of the key table that asks the terminal: the Ctrl+cursor keys its
// terminfo entry names, and the common sequences taught to ncurses. Apart
// from the rest of the table, which needs only the KEY_ codes, so that the
// key decoding links without curses.
#include <curses.h>

#include <string>

#include "console/keys.h"
#include "terminal/terminal_keys.h"

namespace numbra {
namespace {

// Ctrl+cursor keys have no fixed KEY_ code: terminfo names them, and ncurses
// numbers them at run time.
struct NamedKey {
  const char* capability;
  const std::string& text;
};
const NamedKey CtrlCursorKeys[] = {
    {"kLFT5", keys::CtrlLeft},
    {"kRIT5", keys::CtrlRight},
    {"kHOM5", keys::CtrlHome},
    {"kEND5", keys::CtrlEnd},
};

struct RawSequence {
  const char* bytes;
  std::string text;
};
const RawSequence CommonSequences[] = {
    {"\033[A", keys::Up},
    {"\033[B", keys::Down},
    {"\033[C", keys::Right},
    {"\033[D", keys::Left},
    {"\033OA", keys::Up},
    {"\033OB", keys::Down},
    {"\033OC", keys::Right},
    {"\033OD", keys::Left},
    {"\033[1~", keys::Home},
    {"\033[4~", keys::End},
    {"\033[H", keys::Home},
    {"\033[F", keys::End},
    {"\033OH", keys::Home},
    {"\033OF", keys::End},
    {"\033[7~", keys::Home},
    {"\033[8~", keys::End},
    {"\033[2~", keys::Insert},
    {"\033[3~", keys::Delete},
    {"\033[5~", keys::PageUp},
    {"\033[6~", keys::PageDown},
    {"\033[1;5D", keys::CtrlLeft},
    {"\033[1;5C", keys::CtrlRight},
    {"\033[1;5H", keys::CtrlHome},
    {"\033[1;5F", keys::CtrlEnd},
    {"\033OP", keys::Function(1)},
    {"\033OQ", keys::Function(2)},
    {"\033OR", keys::Function(3)},
    {"\033OS", keys::Function(4)},
    {"\033[11~", keys::Function(1)},
    {"\033[12~", keys::Function(2)},
    {"\033[13~", keys::Function(3)},
    {"\033[14~", keys::Function(4)},
    {"\033[15~", keys::Function(5)},
    {"\033[17~", keys::Function(6)},
    {"\033[18~", keys::Function(7)},
    {"\033[19~", keys::Function(8)},
    {"\033[20~", keys::Function(9)},
    {"\033[21~", keys::Function(10)},
    {"\033[23~", keys::Function(11)},
    {"\033[24~", keys::Function(12)},
    {"\033[[A", keys::Function(1)},
    {"\033[[B", keys::Function(2)},
    {"\033[[C", keys::Function(3)},
    {"\033[[D", keys::Function(4)},
    {"\033[[E", keys::Function(5)},
};

bool IsCapability(const char* value) {
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

}  // namespace

void KeyTable::LearnCurrentTerminal() {
  // The game never asks for mouse reports, yet one can come (mouse tracking
  // left on by an earlier program). ncurses would match only the first bytes
  // of the terminal's mouse key (ESC [ < on xterm) and hand the rest of the
  // report over as typing, so that a click types "0;10;5M" and the 0 ends
  // the game at the menu. Forgotten, the report is read whole and dropped
  // like any other unknown sequence.
  const char* mouse = tigetstr("kmous");
  if (IsCapability(mouse)) define_key(mouse, 0);
  for (const NamedKey& key : CtrlCursorKeys) {
    const char* sequence = tigetstr(key.capability);
    if (!IsCapability(sequence)) continue;
    const int code = key_defined(sequence);
    if (code > 0) special_.emplace(code, key.text);
  }
  for (const RawSequence& sequence : CommonSequences) {
    // 0: nothing bound yet; a bound sequence or a conflict is left alone.
    if (key_defined(sequence.bytes) != 0) continue;
    int code = StandardCodeFor(sequence.text);
    if (code == 0) {
      code = UnusedCode();
      special_.emplace(code, sequence.text);
    }
    define_key(sequence.bytes, code);
  }
}

int KeyTable::UnusedCode() {
  while (special_.contains(nextPrivateCode_) || has_key(nextPrivateCode_)) ++nextPrivateCode_;
  return nextPrivateCode_++;
}

}  // namespace numbra
