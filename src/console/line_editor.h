// The line editor of the line input: one line of up to 255 characters, a
// cursor index into it and the insert/overwrite flag. It knows nothing of the
// screen; the line input echoes whatever a key changed.
//
// The cursor index runs from 0 to the line's length: at the length it stands
// just past the last character, where typing appends.
#pragma once

#include <cstddef>
#include <string>

namespace numbra {

// What a key did, so the line input knows whether to ring, accept or break.
enum class KeyOutcome {
  Edited,    // handled; the line, the cursor or the mode may have changed
  Ignored,   // a key the editor deliberately does nothing with
  Refused,   // no effect; the bell sounds
  Accepted,  // Enter: the line is done
  Break,     // Ctrl+C or Ctrl+Break
};

class LineEditor {
 public:
  static constexpr std::size_t MaxLength = 255;

  // Acts on one key as the key poll delivers it.
  KeyOutcome Apply(const std::string& key);

  // The editing verbs. Those that can make the line longer return false
  // (and change nothing more) when the line is already full.
  bool Type(char c);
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

  const std::string& Line() const { return line_; }
  std::size_t Cursor() const { return cursor_; }
  bool InsertMode() const { return insertMode_; }
  // The first index whose character may differ from what it was when this was
  // last asked (or, the first time, from an empty line); the line's length
  // when none does. Whoever shows the line redraws from there, and a key that
  // types at the end costs it one character, not a look at the whole line.
  std::size_t TakeChangedFrom() {
    const std::size_t from = changedFrom_ < line_.size() ? changedFrom_ : line_.size();
    changedFrom_ = MaxLength;
    return from;
  }

 private:
  KeyOutcome ApplyNamedKey(const std::string& key);
  KeyOutcome ApplyControlKey(char code);
  // Every change to the line's characters says where it starts.
  void ChangedFrom(std::size_t index) {
    if (index < changedFrom_) changedFrom_ = index;
  }

  std::string line_;
  std::size_t cursor_ = 0;
  bool insertMode_ = false;
  std::size_t changedFrom_ = 0;
};

}  // namespace numbra
