/*
 * Printing, tabbing and cursor moves change only the screen model, which reaches the platform
 * through Show. The bell, key polling and the fatal stop call it, so the player sees current rows
 * first. Errors and the program's end leave as exceptions.
 */
#include "console/console.h"

#include "console/keys.h"
#include "console/number_format.h"
#include "console/text.h"

namespace numbra {

void Console::RingBell() {
  Show();
  platform_.Bell();
}

void Console::WriteEachChar(std::string_view text) {
  for (char c : text) WriteChar(c);
}

void Console::PrintNumber(float value, bool lineEnd) {
  // A number's text is digits, a sign, a point, an exponent and blanks.
  PrintItem(FormatNumber(value), lineEnd, false);
}

void Console::TabTo(int column) {
  // Targets past 80 wrap round the row: 81 becomes 1, 170 becomes 10.
  const int target = column < 1 ? 1 : ((column - 1) % Screen::Columns) + 1;
  if (screen_.CursorColumn() > target) screen_.LineEnd();
  if (screen_.CursorColumn() < target) {
    screen_.PutText(Blanks(static_cast<std::size_t>(target - screen_.CursorColumn())));
  }
}

void Console::MoveCursor(int row, int column) {
  if (row < 1 || row > Screen::Rows || column < 1 || column > Screen::Columns) {
    throw FatalError{IllegalFunctionCall, "MoveCursor"};
  }
  screen_.SetCursor(row, column);
}

void Console::ClearScreen() {
  screen_.Clear();
}

std::string Console::PollKey() {
  Show();
  while (auto key = platform_.TakeKey()) {
    if (*key != keys::CtrlBreak) return *key;
  }
  return "";
}

void Console::FatalStop() {
  screen_.LineEnd();
  PrintText("Hit any key to return to system", false);
  // Typed-ahead keys go before the wait, or one of them would end it at once.
  platform_.DiscardKeys();
  WaitRawKey();
  screen_.LineEnd();
  // WaitRawKey showed the screen before this last line end.
  Show();
  throw ProgramEnd{0};
}

void Console::ReportFatalError(const FatalError& error) {
  screen_.LineEnd();
  PrintText(error.message + " in " + error.where, true);
  FatalStop();
}

}  // namespace numbra
