// Whole games played through the game flow by a scripted player, from the
// menu key to the play-again question.
#include <gtest/gtest.h>

#include "console/headless_platform.h"
#include "numbergame/scripted_player.h"
#include "numbergame/secret_number.h"
#include "shell/game_flow.h"

namespace numbra {
namespace {

class WholeGame : public testing::Test {
 protected:
  // Runs the program from its start, with the menu key there at the first
  // poll (so the seed is 10), until it ends or the script runs out.
  void Play(const std::string& menuKey) {
    platform.Press(menuKey);
    try {
      RunProgram(program);
      ended = true;
    } catch (const ScriptEnded&) {
    }
  }

  const PromptSeen& Seen(Prompt prompt, float guessCount, int occurrence = 1) {
    const PromptSeen* entry = player.Find(prompt, guessCount, occurrence);
    if (entry == nullptr) throw std::runtime_error("prompt not seen");
    return *entry;
  }

  HeadlessPlatform platform;
  Console console{platform};
  Program program{console};
  ScriptedPlayer player{platform, program};
  bool ended = false;
};

std::array<float, 5> SecretDrawnFrom(std::uint32_t randomState) {
  RandomGenerator random;
  random.RandomState = randomState;
  ProgramState state;
  DrawSecret(state, random);
  return state.SecretNumber;
}

TEST_F(WholeGame, AFirstGuessThatWinsIsFollowedByThePlayAgainQuestion) {
  Play("1");
  EXPECT_FALSE(ended);
  const PromptSeen& question = Seen(Prompt::PlayAgain, 0);
  EXPECT_EQ(question.picture,
            "23| YOU GUESSED IT IN 1 TRIES!  DO YOU WANT TO PLAY AGAIN?\n"
            "cursor 23,56\n");
  EXPECT_EQ(platform.Bells(), 1);
  EXPECT_EQ(player.Count(Prompt::Answer), 0);
  // The reset has cleared the whole state; only the game's number is back.
  const ProgramState& state = program.state;
  EXPECT_EQ(state.GameNumber, 1);
  EXPECT_EQ(state.SeedCounter, 0);
  EXPECT_EQ(state.BookColumn, 0);
  EXPECT_EQ(state.GuessCount, 0);
  EXPECT_EQ(state.BoardLine, 0);
  EXPECT_EQ(state.SecretNumber, (std::array<float, 5>{}));
  EXPECT_EQ(state.PlayerName, "");
  EXPECT_EQ(state.TypedName, "");
  EXPECT_EQ(state.Grid[1][2], "");
}

// "Y" enters the same game again without seeding: the new secret continues
// the random sequence where the last game left it.
TEST_F(WholeGame, YesPlaysTheSameGameOnWithTheRandomSequence) {
  player.playAgainKeys = {"X", "y"};
  Play("3");
  const PromptSeen& question = Seen(Prompt::PlayAgain, 0);
  const PromptSeen& secondName = Seen(Prompt::Name, 0, 2);
  EXPECT_EQ(secondName.gameNumber, 3);
  EXPECT_EQ(secondName.randomState, question.randomState);
  const std::string title = "04| **" + std::string(26, ' ') + "NEW TESTAMENT BOOKS NUMBRA I ";
  EXPECT_NE(secondName.picture.find(title), std::string::npos) << secondName.picture;
  EXPECT_EQ(Seen(Prompt::FirstGuess, 0, 2).secret, SecretDrawnFrom(question.randomState));
  // The ignored "X" left the question as it stood, printed only once.
  EXPECT_EQ(Seen(Prompt::PlayAgain, 0, 2).typed, "y");
  EXPECT_EQ(Seen(Prompt::PlayAgain, 0, 2).picture, question.picture);
}

// "N" goes back to the title screen, where the seed is counted from 0 again:
// a key seen by the third poll seeds with 30.
TEST_F(WholeGame, NoReturnsToTheTitleAndCountsTheSeedFromZero) {
  player.playAgainKeys = {"n"};
  player.menuKeyAfterNo = "2";
  player.menuPollAfterNo = 3;
  Play("1");
  const PromptSeen& question = Seen(Prompt::PlayAgain, 0);
  RandomGenerator reseeded;
  reseeded.RandomState = question.randomState;
  reseeded.SeedRandom(30);
  const PromptSeen& secondName = Seen(Prompt::Name, 0, 2);
  EXPECT_EQ(secondName.gameNumber, 2);
  EXPECT_EQ(secondName.randomState, reseeded.RandomState);
  EXPECT_EQ(Seen(Prompt::FirstGuess, 0, 2).secret, SecretDrawnFrom(reseeded.RandomState));
}

TEST_F(WholeGame, ZeroAtTheMenuAfterNoEndsTheProgram) {
  player.playAgainKeys = {"N"};
  Play("9");
  EXPECT_TRUE(ended);
  EXPECT_NE(console.GetScreen().Row(4).find("BIBLE NUMBRA COMPUTER GAMES"), std::string::npos);
}

}  // namespace
}  // namespace numbra
