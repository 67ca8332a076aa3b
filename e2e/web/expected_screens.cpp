// Prints the screens the browser tests expect: the game run on the headless
// platform with a key script, stopped where it waits for a key the script
// does not have, as JSON the tests compare the page with cell for cell.
//
//   web_expected_screens [--first-key-at-poll N] ITEM...
//   web_expected_screens --page-keys
//
// An ITEM is text, typed one key per character, or @NAME for one key, by
// its name in the console's named keys or the page's control keys: @Enter,
// @Esc, @Left, @Insert, @F5, @CtrlEnd, or @Ctrl-C (any letter); after
// @Later the keys are pressed only once the program has read all keys before
// them (so that the fatal stop's discard leaves them alone). By
// default every key is there from the start, so a first key at the menu is
// seen by its first poll (seed 10), as a key typed before the page's module
// has loaded is. The output:
//
//   {"screens": [{"rows": [25 texts], "cursor": {"row", "column", "shape"}}...],
//    "ended": false, "bells": 2}
//
// "screens" holds the one screen the program waits at or, at the menu, each
// screen of one pass of the blinking prompt; "ended" says that the program
// ended instead; "bells" counts every bell of the run. --page-keys prints
// the browser key that sends each named item (see PrintPageKeys).
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/keys.h"
#include "console/named_keys.h"
#include "shell/game_flow.h"
#include "testing/headless_platform.h"
#include "web/page_keys.h"
#include "web/screen_cells.h"

namespace numbra::web {
namespace {

using test_support::HeadlessPlatform;
using test_support::ScriptEnded;

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// The key items: the console's named keys and the page's control keys, by
// their names in the two halves, and Ctrl with any letter.
const std::map<std::string, std::string>& KeyItems() {
  static const std::map<std::string, std::string> named = [] {
    std::map<std::string, std::string> keys;
    for (const NamedKey& key : numbra::NamedKeys()) keys.emplace(key.name, key.Text());
    for (const PageControlKey& control : PageControlKeys()) {
      keys.emplace(control.key.name, control.text);
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      keys.emplace(std::string("Ctrl-") + letter, keys::Ctrl(letter));
    }
    return keys;
  }();
  return named;
}

// The browser key of each named item, for the tests to type it with:
// {"Left": {"key": "ArrowLeft", "held": ""}, ..., "CtrlBreak": null}.
void PrintPageKeys() {
  std::vector<PageKey> rows;
  for (const PageControlKey& control : PageControlKeys()) rows.push_back(control.key);
  for (const NamedKey& console : numbra::NamedKeys()) {
    const PageKey* key = PageKeyCalled(console.name);
    rows.push_back(key != nullptr ? *key : PageKey{console.name, {}});
  }
  std::cout << "{";
  bool first = true;
  for (const PageKey& key : rows) {
    std::cout << (first ? "" : ", ") << Quoted(std::string(key.name)) << ": ";
    if (key.Sent()) {
      std::cout << "{\"key\": " << Quoted(std::string(key.domKey))
                << ", \"held\": " << Quoted(HeldKeyName(key.held)) << "}";
    } else {
      std::cout << "null";
    }
    first = false;
  }
  std::cout << "}\n";
}

std::optional<std::vector<std::string>> KeysOf(const std::string& item) {
  if (item.size() > 1 && item[0] == '@') {
    const auto found = KeyItems().find(item.substr(1));
    if (found == KeyItems().end()) return std::nullopt;
    return std::vector<std::string>{found->second};
  }
  std::vector<std::string> keys;
  for (char c : item) keys.emplace_back(1, c);
  return keys;
}

// The headless platform, stopped at the menu too: there the program polls
// instead of waiting, so the run stops at the second poll that finds no key,
// after one whole pass of the blinking prompt.
class StoppingPlatform : public HeadlessPlatform {
 public:
  std::optional<std::string> TakeKey() override {
    auto key = HeadlessPlatform::TakeKey();
    if (key || QueuedKeys() != 0) return key;
    if (++idlePolls_ == 2) throw ScriptEnded{};
    sincePoll_.clear();
    return key;
  }
  void Show(const Screen& screen) override {
    if (sincePoll_.empty() || !(sincePoll_.back() == screen)) sincePoll_.push_back(screen);
    last_ = screen;
  }
  // What the player sees where the run stopped.
  std::vector<Screen> Stopped(bool atMenu) const {
    if (!atMenu) return {last_};
    std::vector<Screen> distinct;
    for (const Screen& screen : sincePoll_) {
      bool seen = false;
      for (const Screen& kept : distinct) seen = seen || kept == screen;
      if (!seen) distinct.push_back(screen);
    }
    return distinct;
  }
  bool AtMenu() const { return idlePolls_ == 2; }

 private:
  int idlePolls_ = 0;
  std::vector<Screen> sincePoll_;
  Screen last_;
};

void PrintScreen(const Screen& screen) {
  std::cout << "{\"rows\": [";
  for (int row = 1; row <= Screen::Rows; ++row) {
    std::cout << (row > 1 ? ", " : "") << Quoted(ShownRow(screen, row));
  }
  std::cout << "], \"cursor\": {\"row\": " << screen.CursorRow()
            << ", \"column\": " << ShownCursorColumn(screen) << ", \"shape\": \""
            << CursorShapeName(screen.Style()) << "\"}}";
}

int Run(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--page-keys") {
    PrintPageKeys();
    return 0;
  }
  StoppingPlatform platform;
  int arg = 1;
  std::int64_t firstPoll = 0;
  if (argc > 2 && std::string(argv[1]) == "--first-key-at-poll") {
    const std::string_view poll = argv[2];
    if (std::from_chars(poll.data(), poll.data() + poll.size(), firstPoll).ec != std::errc{}) {
      std::cerr << "web_expected_screens: --first-key-at-poll needs a number, not " << poll << "\n";
      return 2;
    }
    arg = 3;
  }
  bool first = true;
  std::int64_t laterPoll = 0;
  for (; arg < argc; ++arg) {
    if (std::string(argv[arg]) == "@Later") {
      laterPoll = std::numeric_limits<std::int64_t>::max();
      continue;
    }
    const auto keys = KeysOf(argv[arg]);
    if (!keys) {
      std::cerr << "web_expected_screens: unknown key " << argv[arg] << "\n";
      return 2;
    }
    for (const std::string& key : *keys) {
      platform.PressAtPoll(key, first ? firstPoll : laterPoll);
      first = false;
    }
  }
  Console console(platform);
  Program program(console);
  bool ended = false;
  try {
    RunProgram(program);
    ended = true;
  } catch (const ScriptEnded&) {
  }
  std::cout << "{\"screens\": [";
  bool firstScreen = true;
  for (const Screen& screen : platform.Stopped(platform.AtMenu())) {
    std::cout << (firstScreen ? "" : ", ");
    PrintScreen(screen);
    firstScreen = false;
  }
  std::cout << "], \"ended\": " << (ended ? "true" : "false") << ", \"bells\": " << platform.Bells()
            << "}\n";
  return 0;
}

}  // namespace
}  // namespace numbra::web

int main(int argc, char** argv) {
  return numbra::web::Run(argc, argv);
}
