// A player who plays one whole game on the headless platform the way a person
// types it: the menu key, a name, guesses that circle the secret number, the
// right answer to every question between them and at last the winning guess.
//
// The player reads the program state as it goes (the secret number, the
// question asked) and types only when the line input waits with its "? "
// prompt and no key is queued. After the win it types nothing more, so the
// play-again question ends the run with ScriptEnded.
#pragma once

#include <cstdint>
#include <string>

#include "shell/program.h"
#include "testing/headless_platform.h"

namespace numbra::bench {

class ScriptedPlayer {
 public:
  // Plays the given game (1..9) in the given number of accepted guesses (1 or
  // more; the last one wins). The menu key arrives at the given poll.
  ScriptedPlayer(test_support::HeadlessPlatform& platform, const Program& program, int game,
                 int guesses, std::int64_t menuPoll);

  bool Won() const { return phase_ == Phase::Won; }
  int GuessesTyped() const { return guessesTyped_; }
  int AnswersTyped() const { return answersTyped_; }

 private:
  enum class Phase { Guess, Answer, Won };

  void OnShow(const Screen& screen);
  std::string NextGuess() const;

  test_support::HeadlessPlatform& platform_;
  const Program& program_;
  int guesses_;
  Phase phase_ = Phase::Guess;
  int guessesTyped_ = 0;
  int answersTyped_ = 0;
};

// Plays one whole game from program start to the play-again question and says
// whether it was won as scripted.
bool PlayWholeGame(int game, int guesses, std::int64_t menuPoll);

}  // namespace numbra::bench
