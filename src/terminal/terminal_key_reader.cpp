#include "terminal/terminal_key_reader.h"

#include "console/keys.h"

namespace numbra {
namespace {

// After an Esc: true if it began a sequence ncurses does not know, now read
// and dropped; false if it stands alone as the Esc key.
bool DroppedUnknownSequence(KeyCodes& codes) {
  EscapeSequence sequence;
  bool first = true;
  for (;;) {
    // The rest of a sequence is already here or on its way; an Esc typed on
    // its own has nothing right behind it.
    const int code = codes.Read(first ? KeyCodes::Wait::Now : KeyCodes::Wait::EscapeDelay);
    if (code == KeyCodes::None) return !first;
    const EscapeSequence::Step step = sequence.Feed(code);
    if (step == EscapeSequence::Step::Complete) return true;
    if (step == EscapeSequence::Step::NotASequence) {
      // That byte is a key of its own (Alt+x sends Esc x).
      codes.PutBack(code);
      return !first;
    }
    first = false;
  }
}

}  // namespace

std::optional<std::string> DecodeKey(int code, KeyCodes& codes, const KeyTable& table) {
  if (code == keys::EscapeCode && DroppedUnknownSequence(codes)) return std::nullopt;
  return table.TextFor(code);
}

}  // namespace numbra
