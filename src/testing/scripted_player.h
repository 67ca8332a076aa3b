// The scripted player of the whole-game tests, the tools and the benchmarks.
// It watches every screen the console shows and, whenever the program is
// about to wait with no key queued, types what a player would at the prompt
// on the screen: the name, the scripted guesses, near misses and then the
// secret (read from the program state), the right answer to each question
// (read from the question tables), and the play-again key. At every prompt it
// can keep a picture of the screen for the test to look at.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/keys.h"
#include "shell/game_catalogue.h"
#include "shell/program.h"
#include "testing/headless_platform.h"
#include "testing/screen_picture.h"

namespace numbra::test_support {

enum class Prompt { Name, FirstGuess, NextGuess, Answer, PlayAgain };

struct PromptSeen {
  Prompt prompt;
  float gameNumber;
  float guessCount;
  float boardLine;
  std::string picture;
  std::string typed;
  std::uint32_t randomState;
  std::array<float, 5> secret;
};

class ScriptedPlayer final : public ScreenWatcher {
 public:
  ScriptedPlayer(HeadlessPlatform& platform, Program& program)
      : ScreenWatcher(true), platform_(platform), program_(program) {
    platform_.watcher = this;
  }
  ~ScriptedPlayer() { platform_.watcher = nullptr; }
  ScriptedPlayer(const ScriptedPlayer&) = delete;
  ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

  // Looks at a screen shown with no key queued and, at a prompt, types.
  void Shown(const Screen& screen) override {
    Prompt prompt;
    if (PromptAt(screen, prompt)) TypeAt(screen, prompt);
  }

  // The line typed at every name prompt.
  std::string name = "RUTH";
  // Typed at the guess prompts, one per prompt, before the secret itself.
  // Lists, as an empty list allocates nothing and most runs leave these empty.
  std::list<std::string> guesses;
  // Guesses typed in each game after the scripted ones and before the secret, each the
  // secret with two neighbouring digits swapped: never the secret (its digits
  // all differ) and always five digits (none is 0), so each one counts.
  int nearMisses = 0;
  // Answer prompts (counted from 1 over the run) that get a wrong answer.
  std::set<int> wrongAnswersAt;
  // Keys for the play-again questions, one per question; none left: the run
  // stops there.
  std::list<std::string> playAgainKeys;
  // After an "N": the menu key and the menu poll, counted from 1 on the new
  // title screen, that first sees it.
  std::string menuKeyAfterNo = "0";
  std::int64_t menuPollAfterNo = 1;
  // The menu poll after each "N" in turn, so that the games of one run start
  // from different seeds; past its end, menuPollAfterNo.
  std::vector<std::int64_t> menuPollsAfterNo;

  // Called at every prompt before the player types, so that a long run can
  // plan each game's keys as it comes instead of queueing them all up front.
  std::function<void(Prompt)> beforeTyping;
  // Off for long runs, which would otherwise keep a picture of every prompt.
  bool keepsSeen = true;
  std::vector<PromptSeen> seen;

  // The first prompt of the kind seen with that many accepted guesses.
  const PromptSeen* Find(Prompt prompt, float guessCount, int occurrence = 1) const {
    for (const PromptSeen& entry : seen) {
      if (entry.prompt == prompt && entry.guessCount == guessCount && --occurrence == 0) {
        return &entry;
      }
    }
    return nullptr;
  }
  int GuessesTyped() const { return guessesTyped_; }
  // The play-again questions seen with the win line above them.
  int GamesWon() const { return gamesWon_; }
  int Count(Prompt prompt) const {
    int count = 0;
    for (const PromptSeen& entry : seen) count += entry.prompt == prompt;
    return count;
  }

  // Worked out here from the question grid and the game's row of the
  // catalogue, rather than asked of the question code, so that a whole game
  // also checks which answer the game expects.
  std::string_view RightAnswer() const {
    const ProgramState& state = program_.state;
    const Game& game = GameNumbered(state.GameNumber);
    const int row = int(state.QuestionRow);
    switch (game.question) {
      case QuestionKind::BookFollows:
        return state.Grid[int(state.BookColumn)][row + 1];
      case QuestionKind::BookPrecedes:
        return state.Grid[int(state.BookColumn)][row - 1];
      case QuestionKind::OneWord:
        break;
    }
    return state.Grid[int(game.questionColumn + AnswerColumnOffset)][row];
  }

 private:
  // A won game's last line, right above the play-again question.
  static constexpr int WinRow = 23;
  static constexpr std::string_view WinLine = " YOU GUESSED IT IN";

  // Every prompt ends in "?" or "? " right before the cursor. The player
  // looks at every screen shown, mostly while a line is typed, so these two
  // cells are looked at before the row is.
  static bool AfterQuestionMark(const Screen& screen) {
    const int row = screen.CursorRow();
    const int column = screen.CursorColumn();
    if (column > 1 && screen.Cell(row, column - 1) == '?') return true;
    return column > 2 && screen.Cell(row, column - 2) == '?' && screen.Cell(row, column - 1) == ' ';
  }

  static bool PromptAt(const Screen& screen, Prompt& prompt) {
    if (!AfterQuestionMark(screen)) return false;
    // The row is looked at in place: the player copies nothing off the screen.
    const std::string_view before =
        screen.RowText(screen.CursorRow()).substr(0, screen.CursorColumn() - 1);
    if (before.ends_with("WHAT IS YOUR NAME? ")) {
      prompt = Prompt::Name;
    } else if (before == "           ? ") {
      prompt = Prompt::FirstGuess;
    } else if (before.ends_with(" GUESS ANOTHER NUMBER ? ")) {
      prompt = Prompt::NextGuess;
    } else if (before == "? ") {
      prompt = Prompt::Answer;
    } else if (before.ends_with(" DO YOU WANT TO PLAY AGAIN?")) {
      prompt = Prompt::PlayAgain;
    } else {
      return false;
    }
    return true;
  }

  // Types the text, and keeps it for the prompt's record when one is kept.
  void Type(std::string_view text) {
    platform_.Type(text);
    if (keepsSeen) typed_ += text;
  }
  // Types the text and Enter.
  void TypeLine(std::string_view text) {
    platform_.TypeLine(text);
    if (keepsSeen) (typed_ += text) += keys::EnterCode;
  }

  // Types a guess: the next scripted one, a near miss (the secret with the
  // n-th pair of neighbouring digits swapped, n counted round the four
  // pairs) or the secret.
  void TypeGuess() {
    if (!guesses.empty()) {
      TypeLine(guesses.front());
      guesses.pop_front();
      return;
    }
    const std::array<float, 5>& secret = program_.state.SecretNumber;
    std::array<char, 5> digits;
    for (std::size_t i = 0; i < digits.size(); ++i) digits[i] = char('0' + int(secret[i]));
    if (nearMissesTyped_ < nearMisses) {
      const int pair = nearMissesTyped_++ % 4;
      std::swap(digits[pair], digits[pair + 1]);
    }
    TypeLine(std::string_view(digits.data(), digits.size()));
  }

  // What is typed goes straight onto the platform's queue: answering a
  // prompt builds no string unless its record is kept.
  void TypeAt(const Screen& screen, Prompt prompt) {
    if (beforeTyping) beforeTyping(prompt);
    typed_.clear();
    switch (prompt) {
      case Prompt::Name:
        TypeLine(name);
        nearMissesTyped_ = 0;
        break;
      case Prompt::FirstGuess:
      case Prompt::NextGuess:
        TypeGuess();
        ++guessesTyped_;
        break;
      case Prompt::Answer:
        ++answerPrompts_;
        TypeLine(wrongAnswersAt.count(answerPrompts_) ? std::string_view("WRONG") : RightAnswer());
        break;
      case Prompt::PlayAgain:
        gamesWon_ += screen.RowText(WinRow).starts_with(WinLine);
        if (playAgainKeys.empty()) break;
        Type(playAgainKeys.front());
        if (playAgainKeys.front() == "N" || playAgainKeys.front() == "n") PressMenuKeyAfterNo();
        playAgainKeys.pop_front();
        break;
    }
    if (keepsSeen) {
      const ProgramState& state = program_.state;
      seen.push_back({prompt, state.GameNumber, state.GuessCount, state.BoardLine, Picture(screen),
                      typed_, program_.random.RandomState, state.SecretNumber});
    }
  }

  void PressMenuKeyAfterNo() {
    const std::size_t answer = noAnswers_++;
    const std::int64_t poll =
        answer < menuPollsAfterNo.size() ? menuPollsAfterNo[answer] : menuPollAfterNo;
    platform_.PressAtPoll(menuKeyAfterNo, platform_.Polls() + poll);
  }

  HeadlessPlatform& platform_;
  Program& program_;
  int answerPrompts_ = 0;
  int nearMissesTyped_ = 0;
  int guessesTyped_ = 0;
  int gamesWon_ = 0;
  std::string typed_;
  std::size_t noAnswers_ = 0;
};

}  // namespace numbra::test_support
