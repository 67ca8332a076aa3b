// The browser behind the console: the page's screen of 80x25 text cells, its
// key queue and its bell. The page's script (page.js) owns the DOM and the
// keyboard; this side hands it the rows that changed and takes its keys.
// Waits and pauses suspend the module through Asyncify until the page has a
// key or a timer fires, so the tab never spins.
#pragma once

#include <optional>
#include <string>

#include "console/platform.h"
#include "console/screen.h"
#include "web/page_keys.h"

namespace numbra::web {

class BrowserPlatform : public Platform {
 public:
  void Show(const Screen& screen) override;
  std::optional<std::string> TakeKey() override;
  std::string WaitKey() override;
  void DiscardKeys() override;
  void Sleep(int steps) override;
  void Bell() override;

 private:
  // Where the page shows the cursor now, and in which shape; nothing before
  // the first Show.
  struct ShownCursor {
    int row;
    int column;
    CursorStyle style;
    bool operator==(const ShownCursor&) const = default;
  };
  std::optional<ShownCursor> cursor_;
};

// The console's key text for a code from the page: a character's code, or
// SpecialKeyBase plus a PC scan code; nothing for a code that is neither.
std::optional<std::string> KeyFromPage(int code);

// Tells the page that the program has ended and waits until the player asks
// for a new run by a key or a click, which the game never sees.
void WaitForNewRun();
// Shows an error the program could not handle on the page, in plain words.
void ShowFailure(const char* what);

}  // namespace numbra::web
