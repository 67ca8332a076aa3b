// The whole program on the headless platform, played by a key script read
// from the input. Each byte is one step of the script:
//
//   0x20..0x7e   that character key          0x7f        Backspace
//   0x01..0x1f   that control key (Enter is 13, Ctrl+C 3, Esc 27, ...)
//   0x80..0x9f   a special key: cursor and editing keys, F1 to F12, Ctrl+Break
//   0xa0..0xbf   the next key arrives that many menu polls later
//   0xf0         the secret number and Enter     0xf1  the right answer and Enter
//   0xf2         a line of 90 characters
//
// After every step the screen must hold printable ASCII only, with the cursor
// on it. The program must end only by its own rules (0 at the menu, or the
// fatal stop after a break) and never raise a fatal error, which the game
// itself never asks for. And it must never be stuck: between two keys it
// takes, the console's work (shows, pauses, polls) stays within a bound far
// above what the blinking menu does while it waits.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/keys.h"
#include "console/named_keys.h"
#include "console/program_end.h"
#include "questions/before_move_question.h"
#include "shell/game_flow.h"
#include "shell/program.h"
#include "testing/headless_platform.h"

namespace numbra {

using test_support::HeadlessPlatform;
using test_support::ScriptEnded;

namespace {

// Keep each run small, so that the fuzzer gets through many of them.
constexpr int MaxKeys = 600;
// Polls the menu may make without a key once the script is over.
constexpr int IdlePollsAtEnd = 3;
constexpr int MaxArrivalDelay = 32;

// The bounds on work between two keys taken. One menu pass is a poll, four
// shows and 600 steps of pausing; the longest pause elsewhere is 500 steps.
constexpr std::int64_t MaxPollsBetweenKeys = 2 * (MaxArrivalDelay + IdlePollsAtEnd) + 10;
constexpr std::int64_t MaxShowsBetweenKeys = 8 * MaxPollsBetweenKeys + 100;
constexpr std::int64_t MaxStepsBetweenKeys = 1000 * MaxPollsBetweenKeys + 10000;

constexpr std::uint8_t FirstSpecial = 0x80;
constexpr std::uint8_t FirstDelay = 0xa0;
constexpr std::uint8_t LastDelay = 0xbf;
static_assert(LastDelay - FirstDelay + 1 == MaxArrivalDelay);
constexpr std::uint8_t TypeSecret = 0xf0;
constexpr std::uint8_t TypeAnswer = 0xf1;
constexpr std::uint8_t TypeLongLine = 0xf2;

// The console's special keys, in the order of its table.
const std::vector<std::string>& NamedKeyTexts() {
  static const std::vector<std::string> special = [] {
    std::vector<std::string> list;
    for (const NamedKey& key : NamedKeys()) list.push_back(key.Text());
    return list;
  }();
  return special;
}

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  // The abort that follows is the report; the text only explains it.
  (void)std::fprintf(stderr, "whole program: %s\n%s\n", what, detail.c_str());
  std::abort();
}

class FuzzPlatform : public HeadlessPlatform {
 public:
  FuzzPlatform(const std::uint8_t* data, std::size_t size) : script_(data, data + size) {}
  void Attach(const Program& program) { program_ = &program; }

  void Show(const Screen& screen) override {
    CheckScreen(screen);
    last_ = screen;
    ++shows_;
    Watch();
  }
  void Sleep(int steps) override {
    HeadlessPlatform::Sleep(steps);
    Watch();
  }
  std::optional<std::string> TakeKey() override {
    Refill();
    std::optional<std::string> key = HeadlessPlatform::TakeKey();
    if (key) {
      KeyTaken();
    } else if (QueuedKeys() == 0 && ScriptOver() && ++idlePolls_ > IdlePollsAtEnd) {
      throw ScriptEnded{};
    }
    Watch();
    return key;
  }
  std::string WaitKey() override {
    Refill();
    std::string key = HeadlessPlatform::WaitKey();
    KeyTaken();
    return key;
  }

  const Screen& LastScreen() const { return last_; }

 private:
  bool ScriptOver() const { return next_ == script_.size() || keysTaken_ >= MaxKeys; }

  void KeyTaken() {
    ++keysTaken_;
    pollsAtKey_ = Polls();
    stepsAtKey_ = Steps();
    showsAtKey_ = shows_;
  }

  // Stuck: far more work since the last key than any wait of the game makes.
  void Watch() const {
    if (Polls() - pollsAtKey_ > MaxPollsBetweenKeys ||
        Steps() - stepsAtKey_ > MaxStepsBetweenKeys || shows_ - showsAtKey_ > MaxShowsBetweenKeys) {
      Fail("stuck: the program works on without taking a key", last_.Dump());
    }
  }

  // The harness's own checks are left out of the coverage the fuzzer steers
  // by: they run on every show and would swamp what the program does.
  __attribute__((no_sanitize("coverage"))) static void CheckScreen(const Screen& screen) {
    if (screen.CursorRow() < 1 || screen.CursorRow() > Screen::Rows || screen.CursorColumn() < 1 ||
        screen.CursorColumn() > Screen::PendingWrapColumn) {
      Fail("the cursor is off the screen",
           std::to_string(screen.CursorRow()) + "," + std::to_string(screen.CursorColumn()));
    }
    for (int row = 1; row <= Screen::Rows; ++row) {
      const std::string cells = screen.Row(row);
      for (std::size_t column = 0; column < cells.size(); ++column) {
        if (cells[column] < ' ' || cells[column] > '~') {
          Fail("a cell holds no printable character",
               "row " + std::to_string(row) + " column " + std::to_string(column + 1) + " code " +
                   std::to_string(static_cast<unsigned char>(cells[column])));
        }
      }
    }
  }

  // Queues the next step of the script once every queued key has been taken.
  void Refill() {
    while (QueuedKeys() == 0 && !ScriptOver()) {
      const std::uint8_t step = script_[next_++];
      if (step >= FirstDelay && step <= LastDelay) {
        delay_ = step - FirstDelay + 1;
        continue;
      }
      const std::vector<std::string> typed = KeysOf(step);
      for (std::size_t i = 0; i < typed.size(); ++i) {
        PressAtPoll(typed[i], i == 0 && delay_ > 0 ? Polls() + delay_ : 0);
      }
      delay_ = 0;
    }
  }

  std::vector<std::string> KeysOf(std::uint8_t step) const {
    if (step >= ' ' && step <= '~') return {std::string(1, char(step))};
    if (step >= 1 && step < ' ') return {std::string(1, char(step))};
    if (step == 0x7f) return {keys::Backspace};
    if (step >= FirstSpecial && step < FirstDelay) {
      return {NamedKeyTexts()[(step - FirstSpecial) % NamedKeyTexts().size()]};
    }
    if (step == TypeSecret) return Line(Secret());
    if (step == TypeAnswer) return Line(Answer());
    if (step == TypeLongLine) {
      std::vector<std::string> line;
      for (int i = 0; i < 90; ++i) line.emplace_back(1, "ABCDE 12345"[i % 11]);
      return line;
    }
    return {};
  }

  static std::vector<std::string> Line(const std::string& text) {
    std::vector<std::string> line;
    for (char c : text) line.emplace_back(1, c);
    line.push_back(keys::Enter);
    return line;
  }

  std::string Secret() const {
    std::string digits;
    for (float digit : program_->state.SecretNumber) digits += char('0' + int(digit) % 10);
    return digits;
  }

  // The answer the question on the screen expects, if one is there.
  std::string Answer() const {
    try {
      return std::string(RightAnswer(program_->state));
    } catch (const FatalError&) {
      return "";
    }
  }

  std::vector<std::uint8_t> script_;
  std::size_t next_ = 0;
  int delay_ = 0;
  const Program* program_ = nullptr;
  Screen last_;
  int keysTaken_ = 0;
  int idlePolls_ = 0;
  std::int64_t shows_ = 0;
  std::int64_t pollsAtKey_ = 0;
  std::int64_t stepsAtKey_ = 0;
  std::int64_t showsAtKey_ = 0;
};

}  // namespace
}  // namespace numbra

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace numbra;
  FuzzPlatform platform(data, size);
  Console console(platform);
  Program program(console);
  platform.Attach(program);
  // RunProgram would report a fatal error and make the fatal stop; the game
  // never asks for one, so here it is a finding of its own.
  const char* outcome = "waits for a key";
  try {
    RunGameFlow(program);
  } catch (const ScriptEnded&) {
    // The program waits for a key the script does not have.
  } catch (const ProgramEnd& end) {
    outcome = "ended";
    const bool byZero = program.state.MenuKey == "0";
    const bool byFatalStop =
        platform.LastScreen().Dump().find("Hit any key to return to system") != std::string::npos;
    if (end.status != 0 || !(byZero || byFatalStop)) {
      Fail("the program ended by no rule of its own", platform.LastScreen().Dump());
    }
  } catch (const FatalError& error) {
    Fail("the game raised a fatal error",
         error.message + " in " + error.where + "\n" + platform.LastScreen().Dump());
  }
  // To see where a script leads: WHOLE_PROGRAM_SHOW=1 whole_program_fuzz FILE.
  if (std::getenv("WHOLE_PROGRAM_SHOW") != nullptr) {
    (void)std::fprintf(stderr, "%s\n%s", outcome, platform.LastScreen().Dump().c_str());
  }
  return 0;
}
