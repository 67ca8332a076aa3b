#include "terminal/terminal_key_reader.h"

#include "console/keys.h"
#include "terminal/terminal_escape_sequence.h"

namespace numbra {
namespace {

// Reads the rest of a sequence and drops it. True if anything beyond the
// introducer was read; a byte that cannot continue it is put back, a key of
// its own (Alt+x sends Esc x).
bool ReadSequenceOn(EscapeSequence sequence, KeyCodes& codes, KeyCodes::Wait firstWait) {
  KeyCodes::Wait wait = firstWait;
  bool first = true;
  for (;;) {
    const int code = codes.Read(wait);
    // Nothing more came in time: an unended sequence is dropped as it is.
    if (code == KeyCodes::None) return !first;
    const EscapeSequence::Step step = sequence.Feed(code);
    if (step == EscapeSequence::Step::Complete) return true;
    if (step == EscapeSequence::Step::NotASequence) {
      codes.PutBack(code);
      return !first;
    }
    first = false;
    // A string's bytes may come slowly; a sequence's are on their way.
    wait = sequence.InString() ? KeyCodes::Wait::StringGap : KeyCodes::Wait::EscapeDelay;
  }
}

}  // namespace

std::optional<std::string> DecodeKey(int code, KeyCodes& codes, const KeyTable& table) {
  if (code == keys::EscapeCode) {
    // ncurses has already waited the escape delay after the Esc: the rest
    // of a sequence is here, and an Esc typed on its own has nothing behind it.
    if (ReadSequenceOn(EscapeSequence(), codes, KeyCodes::Wait::Now)) return std::nullopt;
    return keys::Escape;
  }
  if (auto sequence = EscapeSequence::OpenedBy(code)) {
    // Nothing of ncurses waited for these: wait for the rest here.
    ReadSequenceOn(*sequence, codes, KeyCodes::Wait::EscapeDelay);
    return std::nullopt;
  }
  return table.TextFor(code);
}

}  // namespace numbra
