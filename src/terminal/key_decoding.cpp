#include "terminal/key_decoding.h"

#include "console/keys.h"

namespace numbra {
namespace {

// The bytes after ESC [ M in a mouse report.
constexpr int MouseReportBytes = 3;

constexpr int Bell = 0x07;
constexpr int Escape = 0x1b;
constexpr int StringTerminator = 0x9c;

bool OpensString(int byte) {
  // OSC, DCS, APC, PM, SOS.
  return byte == ']' || byte == 'P' || byte == '_' || byte == '^' || byte == 'X';
}

bool IsContinuationByte(int byte) {
  return byte >= 0x80 && byte <= 0xbf;
}

// The continuation bytes a UTF-8 lead byte announces, 0 for any other byte.
int ContinuationBytesAfter(int byte) {
  if (byte >= 0xc2 && byte <= 0xdf) return 1;
  if (byte >= 0xe0 && byte <= 0xef) return 2;
  if (byte >= 0xf0 && byte <= 0xf4) return 3;
  return 0;
}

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

std::optional<EscapeSequence> EscapeSequence::OpenedBy(int byte) {
  switch (byte) {
    case 0x9b:
      return EscapeSequence(State::CsiFirst);
    case 0x8f:
      return EscapeSequence(State::SingleShift);
    case 0x9d:
    case 0x90:
    case 0x9f:
    case 0x9e:
    case 0x98:
      return EscapeSequence(State::String);
    default:
      break;
  }
  if (const int left = ContinuationBytesAfter(byte)) return EscapeSequence(State::Utf8, left);
  return std::nullopt;
}

EscapeSequence::Step EscapeSequence::Feed(int byte) {
  const bool parameterByte = byte >= 0x30 && byte <= 0x3f;
  const bool intermediateByte = byte >= 0x20 && byte <= 0x2f;
  const bool finalByte = byte >= 0x40 && byte <= 0x7e;
  switch (state_) {
    case State::Start:
      if (byte == '[') state_ = State::CsiFirst;
      if (byte == 'O') state_ = State::SingleShift;
      if (OpensString(byte)) state_ = State::String;
      return state_ == State::Start ? Step::NotASequence : Step::More;
    case State::CsiFirst:
      if (byte == '[') {
        state_ = State::LinuxFunction;
        return Step::More;
      }
      if (byte == 'M') {
        state_ = State::MouseReport;
        bytesLeft_ = MouseReportBytes;
        return Step::More;
      }
      state_ = State::Csi;
      [[fallthrough]];
    case State::Csi:
      if (parameterByte) return Step::More;
      [[fallthrough]];
    case State::CsiIntermediate:
      if (intermediateByte) {
        state_ = State::CsiIntermediate;
        return Step::More;
      }
      return finalByte ? Step::Complete : Step::NotASequence;
    case State::SingleShift:
    case State::SingleShiftParameters:
      // The modified keypad and function keys of some terminals: ESC O 1 ; 5 P.
      if (parameterByte) {
        state_ = State::SingleShiftParameters;
        return Step::More;
      }
      return finalByte ? Step::Complete : Step::NotASequence;
    case State::LinuxFunction:
      return finalByte ? Step::Complete : Step::NotASequence;
    case State::MouseReport:
      // Button, column and row, each a code of its own, whatever its value.
      return --bytesLeft_ == 0 ? Step::Complete : Step::More;
    case State::String:
    case State::StringEscape:
      return FeedString(byte);
    case State::Utf8:
      if (!IsContinuationByte(byte)) return Step::NotASequence;
      return --bytesLeft_ == 0 ? Step::Complete : Step::More;
  }
  return Step::NotASequence;
}

EscapeSequence::Step EscapeSequence::FeedString(int byte) {
  if (state_ == State::StringEscape) {
    if (byte == '\\') return Step::Complete;
    // Any other byte after an Esc is still the string's: only ST ends it.
    state_ = State::String;
  }
  if (byte == Bell || byte == StringTerminator) return Step::Complete;
  if (byte == Escape) state_ = State::StringEscape;
  // Everything else, bytes and decoded keys alike, is the string's body.
  return Step::More;
}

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
