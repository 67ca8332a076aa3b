#include "scripted_player.h"

#include <utility>

#include "console/keys.h"
#include "questions/before_move_question.h"
#include "shell/game_flow.h"

namespace numbra::bench {

using test_support::HeadlessPlatform;
using test_support::ScriptEnded;

namespace {

const std::string PlayerName = "BENCH PLAYER";

// True when the line input is waiting behind its "? " prompt.
bool AtLinePrompt(const Screen& screen) {
  const int column = screen.CursorColumn();
  if (column < 3) return false;
  const int row = screen.CursorRow();
  return screen.Cell(row, column - 2) == '?' && screen.Cell(row, column - 1) == ' ';
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(HeadlessPlatform& platform, const Program& program, int game,
                               int guesses, std::int64_t menuPoll)
    : platform_(platform), program_(program), guesses_(guesses) {
  platform_.PressAtPoll(std::to_string(game), menuPoll);
  platform_.Type(PlayerName);
  platform_.Press(keys::Enter);
  platform_.onShow = [this](const Screen& screen) { OnShow(screen); };
}

void ScriptedPlayer::OnShow(const Screen& screen) {
  if (phase_ == Phase::Won || platform_.QueuedKeys() != 0 || !AtLinePrompt(screen)) return;
  if (phase_ == Phase::Answer) {
    platform_.Type(numbra::RightAnswer(program_.state));
    ++answersTyped_;
    phase_ = Phase::Guess;
  } else {
    platform_.Type(NextGuess());
    ++guessesTyped_;
    phase_ = guessesTyped_ == guesses_ ? Phase::Won : Phase::Answer;
  }
  platform_.Press(keys::Enter);
}

// The winning guess is the secret itself; every guess before it swaps two
// neighbouring digits of the secret, which never equals it (its digits all
// differ) and is always a five-digit number (no digit is 0).

std::string ScriptedPlayer::NextGuess() const {
  auto digits = program_.state.SecretNumber;
  if (guessesTyped_ + 1 < guesses_) {
    const int first = guessesTyped_ % 4;
    std::swap(digits[first], digits[first + 1]);
  }
  std::string text;
  for (float digit : digits) text += static_cast<char>('0' + static_cast<int>(digit));
  return text;
}

bool PlayWholeGame(int game, int guesses, std::int64_t menuPoll) {
  HeadlessPlatform platform;
  Console console(platform);
  Program program(console);
  ScriptedPlayer player(platform, program, game, guesses, menuPoll);
  try {
    RunProgram(program);
  } catch (const ScriptEnded&) {
  }
  return player.Won() && console.GetScreen().Row(23).starts_with(" YOU GUESSED IT IN");
}

}  // namespace numbra::bench
