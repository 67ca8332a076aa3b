#include "console/line_input.h"

#include <optional>
#include <string_view>

#include "console/input_conversion.h"
#include "console/line_echo.h"
#include "console/line_editor.h"

namespace numbra {
namespace {

constexpr const char* RedoMessage = "Redo from start";
constexpr const char* BreakMessage = "*Break*";

// The cursor the player sees while typing: taller in insert mode.
CursorStyle StyleFor(const LineEditor& editor) {
  return editor.InsertMode() ? CursorStyle::Block : CursorStyle::Underline;
}

// Ctrl+C or Ctrl+Break: the program stops where the typed text ends.
[[noreturn]] void BreakOff(Console& console, LineEcho& echo, const LineEditor& editor) {
  console.DiscardKeys();
  echo.PlaceCursor(editor.Line().size());
  for (char c : std::string_view(BreakMessage)) console.WriteChar(c);
  console.SetCursorStyle(CursorStyle::Hidden);
  console.FatalStop();
}

// Lets the player type and edit one line after the prompt, up to Enter, in
// the given editor, and gives the line as the editor holds it; the line end
// after it goes from the row the cursor stood on.
std::string_view EditLine(Console& console, LineEditor& editor) {
  LineEcho echo(console.GetScreen());
  for (;;) {
    console.SetCursorStyle(StyleFor(editor));
    const KeyOutcome outcome = editor.Apply(console.WaitRawKey());
    echo.Redraw(editor.Line(), editor.TakeChangedFrom());
    echo.PlaceCursor(editor.Cursor());
    switch (outcome) {
      case KeyOutcome::Refused:
        console.WriteChar(BellCode);
        break;
      case KeyOutcome::Break:
        BreakOff(console, echo, editor);
      case KeyOutcome::Accepted:
        console.SetCursorStyle(CursorStyle::Hidden);
        console.LineEnd();
        return editor.Line();
      case KeyOutcome::Edited:
      case KeyOutcome::Ignored:
        break;
    }
  }
}

// The prompt, the line and its conversion, until a line converts. A refused
// line passes over the row below it before "Redo from start"; the caller's own
// prompt is not repeated, only "? ".
template <typename Value>
Value ReadValue(Console& console, std::optional<Value> (*convert)(std::string_view)) {
  for (;;) {
    console.WriteChar('?');
    console.WriteChar(' ');
    LineEditor editor;
    if (std::optional<Value> value = convert(EditLine(console, editor))) return *value;
    console.LineEnd();
    console.PrintText(RedoMessage, true);
  }
}

}  // namespace

std::string InputText(Console& console) {
  return ReadValue<std::string>(console, ConvertText);
}

float InputNumber(Console& console) {
  return ReadValue<float>(console, ConvertNumber);
}

}  // namespace numbra
