#include "console/line_editor.h"

#include "console/keys.h"
#include "console/named_keys.h"

namespace numbra {
namespace {

constexpr std::size_t TabWidth = 8;

constexpr char CtrlCode(char letter) {
  return static_cast<char>(letter & 0x1f);
}

bool IsPrintable(char c) {
  return c >= ' ' && c <= '~';
}

// Words, for the word moves, are runs of letters and digits.
bool IsWordChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

KeyOutcome EditedIf(bool done) {
  return done ? KeyOutcome::Edited : KeyOutcome::Refused;
}

}  // namespace

KeyOutcome LineEditor::Apply(const std::string& key) {
  if (keys::IsScanCodeKey(key)) return ApplyNamedKey(key);
  if (key.size() != 1) return KeyOutcome::Refused;
  if (IsPrintable(key[0])) return EditedIf(Type(key[0]));
  return ApplyControlKey(key[0]);
}

KeyOutcome LineEditor::ApplyNamedKey(const std::string& key) {
  const NamedKey* named = FindNamedKey(key);
  // Keys the console has no name for ring, as Up and Down do.
  if (named == nullptr) return KeyOutcome::Refused;
  switch (named->action) {
    case EditorAction::MoveLeft:
      MoveLeft();
      break;
    case EditorAction::MoveRight:
      return EditedIf(MoveRight());
    case EditorAction::WordLeft:
      MoveWordLeft();
      break;
    case EditorAction::WordRight:
      MoveWordRight();
      break;
    case EditorAction::LineStart:
      MoveHome();
      break;
    case EditorAction::LineEnd:
      MoveEnd();
      break;
    case EditorAction::ToggleInsert:
      ToggleInsert();
      break;
    case EditorAction::DeleteUnderCursor:
      DeleteUnderCursor();
      break;
    case EditorAction::EraseToEnd:
      EraseToEnd();
      break;
    case EditorAction::Break:
      return KeyOutcome::Break;
    case EditorAction::Ignored:
      return KeyOutcome::Ignored;
    case EditorAction::Refused:
      return KeyOutcome::Refused;
  }
  return KeyOutcome::Edited;
}

KeyOutcome LineEditor::ApplyControlKey(char code) {
  switch (code) {
    case keys::EnterCode:
      insertMode_ = false;
      return KeyOutcome::Accepted;
    case keys::CtrlCCode:
      return KeyOutcome::Break;
    case keys::BackspaceCode:
      DeleteBackward();
      return KeyOutcome::Edited;
    case keys::TabCode:
      return EditedIf(TypeTab());
    case keys::EscapeCode:
    case CtrlCode('U'):
      EraseLine();
      return KeyOutcome::Edited;
    case CtrlCode('E'):
      EraseToEnd();
      return KeyOutcome::Edited;
    case CtrlCode('B'):
      MoveWordLeft();
      return KeyOutcome::Edited;
    case CtrlCode('F'):
      MoveWordRight();
      return KeyOutcome::Edited;
    case CtrlCode('K'):
      MoveHome();
      return KeyOutcome::Edited;
    case CtrlCode('N'):
      MoveEnd();
      return KeyOutcome::Edited;
    case CtrlCode('R'):
      ToggleInsert();
      return KeyOutcome::Edited;
    case CtrlCode('J'):
      return KeyOutcome::Ignored;
    default:
      // Every other control character (and DEL, and bytes above 127) gives
      // no character the screen can show: it rings and never enters the line.
      return KeyOutcome::Refused;
  }
}

bool LineEditor::Type(char c) {
  const bool appends = insertMode_ || cursor_ == line_.size();
  if (appends && line_.size() == MaxLength) return false;
  ChangedFrom(cursor_);
  if (appends) {
    line_.insert(cursor_, 1, c);
  } else {
    line_[cursor_] = c;
  }
  ++cursor_;
  return true;
}

void LineEditor::MoveLeft() {
  insertMode_ = false;
  if (cursor_ > 0) --cursor_;
}

bool LineEditor::MoveRight() {
  if (cursor_ == line_.size()) {
    if (line_.size() == MaxLength) return false;
    ChangedFrom(line_.size());
    line_ += ' ';
  }
  insertMode_ = false;
  ++cursor_;
  return true;
}

void LineEditor::MoveWordLeft() {
  insertMode_ = false;
  while (cursor_ > 0 && !IsWordChar(line_[cursor_ - 1])) --cursor_;
  while (cursor_ > 0 && IsWordChar(line_[cursor_ - 1])) --cursor_;
}

void LineEditor::MoveWordRight() {
  insertMode_ = false;
  while (cursor_ < line_.size() && IsWordChar(line_[cursor_])) ++cursor_;
  while (cursor_ < line_.size() && !IsWordChar(line_[cursor_])) ++cursor_;
}

void LineEditor::MoveHome() {
  insertMode_ = false;
  cursor_ = 0;
}

void LineEditor::MoveEnd() {
  insertMode_ = false;
  cursor_ = line_.size();
}

void LineEditor::DeleteUnderCursor() {
  if (cursor_ == line_.size()) return;
  ChangedFrom(cursor_);
  line_.erase(cursor_, 1);
}

void LineEditor::DeleteBackward() {
  // At the start of the line there is nothing to the left, so the character
  // under the cursor goes instead.
  if (cursor_ == 0) {
    DeleteUnderCursor();
    return;
  }
  --cursor_;
  ChangedFrom(cursor_);
  line_.erase(cursor_, 1);
}

bool LineEditor::TypeTab() {
  // Blanks as if the blank key were pressed, until the cursor reaches the
  // next multiple of 8; a full line stops them like any other typing.
  const std::size_t stop = (cursor_ / TabWidth + 1) * TabWidth;
  while (cursor_ < stop) {
    if (!Type(' ')) return false;
  }
  return true;
}

void LineEditor::EraseLine() {
  insertMode_ = false;
  ChangedFrom(0);
  line_.clear();
  cursor_ = 0;
}

void LineEditor::EraseToEnd() {
  insertMode_ = false;
  ChangedFrom(cursor_);
  line_.erase(cursor_);
}

}  // namespace numbra
