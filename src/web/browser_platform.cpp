#include "web/browser_platform.h"

#include <emscripten/emscripten.h>

#include "console/keys.h"
#include "web/screen_cells.h"

// The page's side, in page.js. The async ones suspend the module until the
// page's promise resolves; the others return at once.
EM_JS(void, PageShowRow, (int row, const char* text),
      { numbraPage.showRow(row, UTF8ToString(text)); });
EM_JS(void, PageShowCursor, (int row, int column, const char* shape),
      { numbraPage.showCursor(row, column, UTF8ToString(shape)); });
EM_JS(int, PageTakeKey, (), { return numbraPage.takeKey(); });
EM_ASYNC_JS(int, PageWaitKey, (), { return await numbraPage.waitKey(); });
EM_JS(void, PageDiscardKeys, (), { numbraPage.discardKeys(); });
EM_ASYNC_JS(void, PageSleep, (int milliseconds), { await numbraPage.sleep(milliseconds); });
EM_JS(void, PageBell, (), { numbraPage.bell(); });
EM_ASYNC_JS(void, PageWaitForNewRun, (), { await numbraPage.waitForNewRun(); });
EM_JS(void, PageShowFailure, (const char* what), { numbraPage.fail(UTF8ToString(what)); });

namespace numbra::web {

namespace {

// One counting step of a pause in real time, as on the terminal: the menu's
// three pauses of 200 steps make its prompt blink.
constexpr int StepMilliseconds = 1;
constexpr int LastScanCode = 255;
constexpr char FirstKeyCode = 1;
constexpr char LastKeyCode = '~';

}  // namespace

std::optional<std::string> KeyFromPage(int code) {
  if (code >= FirstKeyCode && code <= LastKeyCode) return std::string(1, char(code));
  if (code >= SpecialKeyBase && code <= SpecialKeyBase + LastScanCode) {
    return keys::ScanCodeKey(static_cast<unsigned char>(code - SpecialKeyBase));
  }
  return std::nullopt;
}

void BrowserPlatform::Show(const Screen& screen) {
  // The console shows before every pause, mostly with nothing changed: only
  // the rows the screen marked as changed go to the page. A new run's screen
  // starts with every row marked.
  const ChangedRows changed = screen.TakeChangedRows();
  for (int row = 1; row <= Screen::Rows; ++row) {
    if (changed.Has(row)) PageShowRow(row, ShownRow(screen, row).c_str());
  }
  const ShownCursor cursor{screen.CursorRow(), ShownCursorColumn(screen), screen.Style()};
  if (cursor_ == cursor) return;
  PageShowCursor(cursor.row, cursor.column, CursorShapeName(cursor.style));
  cursor_ = cursor;
}

std::optional<std::string> BrowserPlatform::TakeKey() {
  for (int code = PageTakeKey(); code >= 0; code = PageTakeKey()) {
    if (auto key = KeyFromPage(code)) return key;
  }
  return std::nullopt;
}

std::string BrowserPlatform::WaitKey() {
  for (;;) {
    if (auto key = KeyFromPage(PageWaitKey())) return *key;
  }
}

void BrowserPlatform::DiscardKeys() {
  PageDiscardKeys();
}

void BrowserPlatform::Sleep(int steps) {
  if (steps > 0) PageSleep(steps * StepMilliseconds);
}

void BrowserPlatform::Bell() {
  PageBell();
}

void WaitForNewRun() {
  PageWaitForNewRun();
}

void ShowFailure(const char* what) {
  PageShowFailure(what);
}

}  // namespace numbra::web
