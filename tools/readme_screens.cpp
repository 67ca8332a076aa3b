#include "readme_screens.h"

#include <stdexcept>

#include "shell/game_flow.h"
#include "testing/headless_platform.h"
#include "testing/scripted_player.h"

namespace numbra::tools {

using test_support::HeadlessPlatform;
using test_support::Prompt;
using test_support::PromptSeen;
using test_support::ScriptedPlayer;
using test_support::ScriptEnded;
using test_support::WatchScreens;

namespace {

constexpr const char* ChoicePrompt = "INPUT GAME CHOICE NUMBER";
constexpr int ChoicePromptRow = 19;

// Far enough into a game that the board shows how guesses are scored, with
// the counts rising towards the secret (63591 for seed 10).
const char* const BoardGuesses[] = {"12345", "13579", "63519"};
constexpr float GuessesOnBoard = 3;

}  // namespace

std::string TextPicture(const Screen& screen) {
  std::string picture;
  for (int row = 1; row <= Screen::Rows; ++row) {
    std::string text = screen.Row(row);
    text.erase(text.find_last_not_of(' ') + 1);
    picture += text + "\n";
  }
  return picture;
}

std::string TitleScreenPicture() {
  HeadlessPlatform platform;
  Console console(platform);
  Program program(console);
  std::string picture;
  // The prompt blinks, so the picture is taken the first time it is lit.
  WatchScreens watch(platform, [&picture](const Screen& screen) {
    if (picture.empty() && screen.Row(ChoicePromptRow).find(ChoicePrompt) != std::string::npos) {
      picture = TextPicture(screen);
    }
  });
  // "0" at the first poll: the menu makes one full pass, then the program ends.
  platform.PressAtPoll("0", 1);
  RunProgram(program);
  if (picture.empty()) throw std::runtime_error("the choice prompt never showed");
  return picture;
}

std::string GameBoardPicture() {
  HeadlessPlatform platform;
  Console console(platform);
  Program program(console);
  ScriptedPlayer player(platform, program);
  player.guesses.assign(std::begin(BoardGuesses), std::end(BoardGuesses));
  std::string picture;
  // The player answers every prompt; the picture is the screen it answered at.
  WatchScreens watch(platform, [&](const Screen& screen) {
    const std::size_t seenBefore = player.seen.size();
    player.Shown(screen);
    if (!picture.empty() || player.seen.size() == seenBefore) return;
    const PromptSeen& prompt = player.seen.back();
    if (prompt.prompt == Prompt::Answer && prompt.guessCount == GuessesOnBoard) {
      picture = TextPicture(screen);
    }
  });
  platform.PressAtPoll("1", 1);
  try {
    RunProgram(program);
  } catch (const ScriptEnded&) {
    // The run stops at the play-again question, where no key is scripted.
  }
  if (picture.empty()) throw std::runtime_error("the question after the third guess never showed");
  return picture;
}

}  // namespace numbra::tools
