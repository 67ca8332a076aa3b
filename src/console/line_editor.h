// The line editor of the line input: one line of up to 255 characters, a
// cursor index into it and the insert/overwrite flag. It knows nothing of the
// screen; the line input echoes whatever a key changed.
//
// The cursor index runs from 0 to the line's length: at the length it stands
// just past the last character, where typing appends.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace numbra {

// What a key did, so the line input knows whether to ring, accept or break.
enum class KeyOutcome {
  Edited,    // handled; the line, the cursor or the mode may have changed
  Ignored,   // a key the editor deliberately does nothing with
  Refused,   // no effect; the bell sounds
  Accepted,  // Enter: the line is done
  Break,     // Ctrl+C or Ctrl+Break
};

// What a verb that can be refused did: edited when it was done, else refused.
inline KeyOutcome EditedIf(bool done) {
  return done ? KeyOutcome::Edited : KeyOutcome::Refused;
}

class LineEditor {
 public:
  static constexpr std::size_t MaxLength = 255;

  // Acts on one key as the key poll delivers it. A printable character, the
  // key nearly every key is, goes straight to typing.
  KeyOutcome Apply(const std::string& key) {
    if (key.size() == 1 && key[0] >= ' ' && key[0] <= '~') {
      return EditedIf(Type(key[0]));
    }
    return ApplyOtherKey(key);
  }

  // The editing verbs. Those that can make the line longer return false
  // (and change nothing more) when the line is already full.
  bool Type(char c) {
    const bool appends = insertMode_ || cursor_ == length_;
    if (appends && length_ == MaxLength) return false;
    ChangedFrom(cursor_);
    if (cursor_ == length_) {
      ++length_;
    } else if (insertMode_) {
      OpenGapAt(cursor_);
    }
    chars_[cursor_] = c;
    ++cursor_;
    return true;
  }
  void MoveLeft();
  bool MoveRight();
  void MoveWordLeft();
  void MoveWordRight();
  void MoveHome();
  void MoveEnd();
  void ToggleInsert() { insertMode_ = !insertMode_; }
  void DeleteUnderCursor();
  void DeleteBackward();
  bool TypeTab();
  void EraseLine();
  void EraseToEnd();

  std::string_view Line() const { return {chars_.data(), length_}; }
  std::size_t Cursor() const { return cursor_; }
  bool InsertMode() const { return insertMode_; }
  // The first index whose character may differ from what it was when this was
  // last asked (or, the first time, from an empty line); the line's length
  // when none does. Whoever shows the line redraws from there, and a key that
  // types at the end costs it one character, not a look at the whole line.
  std::size_t TakeChangedFrom() {
    const std::size_t from = changedFrom_ < length_ ? changedFrom_ : length_;
    changedFrom_ = MaxLength;
    return from;
  }

 private:
  KeyOutcome ApplyOtherKey(const std::string& key);
  KeyOutcome ApplyNamedKey(const std::string& key);
  KeyOutcome ApplyControlKey(char code);
  // Every change to the line's characters says where it starts.
  void ChangedFrom(std::size_t index) {
    if (index < changedFrom_) changedFrom_ = index;
  }

  // Makes room for one character at the index, or takes the one there out.
  void OpenGapAt(std::size_t index);
  void CloseGapAt(std::size_t index);

  // The line in place: a key that types allocates nothing.
  std::array<char, MaxLength> chars_;
  std::size_t length_ = 0;
  std::size_t cursor_ = 0;
  bool insertMode_ = false;
  std::size_t changedFrom_ = 0;
};

}  // namespace numbra
