// numbra in the browser: the same game on the page's console. When a run
// ends, the page keeps its last screen, and the next key or click starts a
// new run as a fresh program would: a new console, random generator and state.
#include <exception>
#include <string>

#include "console/console.h"
#include "shell/game_flow.h"
#include "web/browser_platform.h"

namespace {

void RunOnce() {
  numbra::web::BrowserPlatform platform;
  numbra::Console console(platform);
  numbra::Program program(console);
  numbra::RunProgram(program);
}

}  // namespace

int main() {
  for (;;) {
    try {
      RunOnce();
    } catch (const std::exception& error) {
      const std::string what = std::string("an unexpected error (") + error.what() + ").";
      numbra::web::ShowFailure(what.c_str());
    }
    numbra::web::WaitForNewRun();
  }
}
