// Whole games played through the game flow by a scripted player, from the
// menu key to the play-again question.
#include <gtest/gtest.h>

#include "numbergame/secret_number.h"
#include "shell/game_flow.h"
#include "testing/headless_platform.h"
#include "testing/scripted_player.h"

namespace numbra {

using test_support::HeadlessPlatform;
using test_support::Prompt;
using test_support::PromptSeen;
using test_support::ScriptedPlayer;
using test_support::ScriptEnded;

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

// Every menu key below comes at the first poll, so the seed is 10 and the
// secret is 63591.
TEST_F(WholeGame, ABookGameFromTheFirstGuessToTheWin) {
  player.guesses = {"12345", "63519"};
  Play("1");
  EXPECT_EQ(Seen(Prompt::Answer, 2).picture,
            "02|            YOU GUESSED:      YOU MATCHED:          AND YOU LOCATED:\n"
            "03|             12345                3                 0\n"
            "04|             63519                5                 3\n"
            "05|            NUMBER OF GUESSES:  2\n"
            "20| RUTH,\n"
            "21| BEFORE YOUR MOVE IS PRINTED ON THE GAME BOARD YOU MUST ANSWER THE FOLLOWING:\n"
            "22| WHAT IS THE BIBLE BOOK THAT FOLLOWS ZECHARIAH?\n"
            "23|?\n"
            "cursor 23,3\n");
  EXPECT_EQ(Seen(Prompt::Answer, 2).typed, "MALACHI\r");
  // The right answer has been typed: the question is blanked and the next
  // guess is asked for where the count line stood.
  EXPECT_EQ(Seen(Prompt::NextGuess, 2).picture,
            "02|            YOU GUESSED:      YOU MATCHED:          AND YOU LOCATED:\n"
            "03|             12345                3                 0\n"
            "04|             63519                5                 3\n"
            "05| GUESS ANOTHER NUMBER ?\n"
            "cursor 5,25\n");
  // The winning guess gets no board row and no question.
  EXPECT_EQ(Seen(Prompt::PlayAgain, 0).picture,
            "02|            YOU GUESSED:      YOU MATCHED:          AND YOU LOCATED:\n"
            "03|             12345                3                 0\n"
            "04|             63519                5                 3\n"
            "05| GUESS ANOTHER NUMBER ? 63591\n"
            "23| YOU GUESSED IT IN 3 TRIES!  DO YOU WANT TO PLAY AGAIN?\n"
            "cursor 23,56\n");
  EXPECT_EQ(player.Count(Prompt::Answer), 2);
  EXPECT_EQ(platform.Bells(), 3);
}

// Game 5 draws the book list before every question: Zechariah is only in the
// Old Testament list, Galatians, III John and Titus only in the New.
TEST_F(WholeGame, BibleBooksGameAsksFromBothLists) {
  player.guesses = {"12345", "23456", "34567", "45678"};
  Play("5");
  const char* questions[] = {"ZECHARIAH", "GALATIANS", "III JOHN", "TITUS"};
  const char* answers[] = {"MALACHI", "EPHESIANS", "JUDE", "PHILEMON"};
  for (int guess = 1; guess <= 4; ++guess) {
    const PromptSeen& answer = Seen(Prompt::Answer, float(guess));
    const std::string line =
        std::string("22| WHAT IS THE BIBLE BOOK THAT FOLLOWS ") + questions[guess - 1] + "?\n";
    EXPECT_NE(answer.picture.find(line), std::string::npos) << answer.picture;
    EXPECT_EQ(answer.typed, std::string(answers[guess - 1]) + "\r");
  }
  EXPECT_NE(Seen(Prompt::PlayAgain, 0).picture.find("23| YOU GUESSED IT IN 5 TRIES!"),
            std::string::npos);
}

// A one-word game with a rejected first guess and a rejected later guess:
// neither is counted, rings the bell or gets a question.
TEST_F(WholeGame, OneWordGameWithRejectedGuesses) {
  player.guesses = {"9999", "12345", "100000", "23456"};
  Play("8");
  // The rejected first entry has cleared the introduction.
  EXPECT_EQ(Seen(Prompt::FirstGuess, 0, 2).picture,
            "03|           ?\n"
            "cursor 3,14\n");
  EXPECT_EQ(Seen(Prompt::Answer, 1).picture,
            "02|            YOU GUESSED:      YOU MATCHED:          AND YOU LOCATED:\n"
            "03|             12345                3                 0\n"
            "04|            NUMBER OF GUESSES:  1\n"
            "20| RUTH,\n"
            "21| BEFORE YOUR MOVE IS PRINTED ON THE GAME BOARD YOU MUST ANSWER THE FOLLOWING:\n"
            "22| IN ONE WORD, JESUS LIVED AS A YOUNG BOY IN WHAT VILLAGE?\n"
            "23|?\n"
            "cursor 23,3\n");
  EXPECT_EQ(Seen(Prompt::Answer, 1).typed, "NAZARETH\r");
  // 100000 is dropped and the same prompt stands again on the same row.
  EXPECT_EQ(Seen(Prompt::NextGuess, 1, 1).typed, "100000\r");
  EXPECT_EQ(Seen(Prompt::NextGuess, 1, 2).picture, Seen(Prompt::NextGuess, 1, 1).picture);
  EXPECT_EQ(player.Count(Prompt::Answer), 2);
  EXPECT_EQ(platform.Bells(), 3);
  EXPECT_NE(Seen(Prompt::PlayAgain, 0).picture.find("23| YOU GUESSED IT IN 3 TRIES!"),
            std::string::npos);
}

// A wrong answer clears the screen, board included, and asks the same
// question again; the next prompt then stands below an empty board.
TEST_F(WholeGame, AWrongAnswerClearsTheBoard) {
  player.guesses = {"12345", "23456"};
  player.wrongAnswersAt = {2};
  Play("7");
  EXPECT_EQ(Seen(Prompt::Answer, 2, 1).typed, "WRONG\r");
  EXPECT_EQ(Seen(Prompt::Answer, 2, 2).picture,
            "17|          INCORRECT, TRY AGAIN\n"
            "20| RUTH,\n"
            "21| BEFORE YOUR MOVE IS PRINTED ON THE GAME BOARD YOU MUST ANSWER THE FOLLOWING:\n"
            "22| IN ONE WORD, WHAT IS THE NAME OF THE ARCHANGEL?\n"
            "23|?\n"
            "cursor 23,3\n");
  EXPECT_EQ(Seen(Prompt::Answer, 2, 2).typed, "MICHAEL\r");
  EXPECT_EQ(Seen(Prompt::NextGuess, 2).picture,
            "02|            YOU GUESSED:      YOU MATCHED:          AND YOU LOCATED:\n"
            "05| GUESS ANOTHER NUMBER ?\n"
            "cursor 5,25\n");
  EXPECT_NE(Seen(Prompt::PlayAgain, 0).picture.find("23| YOU GUESSED IT IN 3 TRIES!"),
            std::string::npos);
}

TEST_F(WholeGame, ANameOfMoreThanSixtyCharactersIsShownWithItsFirstSixty) {
  const std::string sixty = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz01234567";
  player.name = sixty + "89ZZZ";
  player.guesses = {"12345"};
  Play("4");
  EXPECT_EQ(Seen(Prompt::FirstGuess, 0).picture,
            "04|" + sixty +
                "\n"
                "06| I AM THINKING OF A FIVE DIGIT NUMBER (NO DIGIT REPEATED). CAN YOU GUESS IT?\n"
                "09|           ?\n"
                "cursor 9,14\n");
  EXPECT_NE(Seen(Prompt::Answer, 1).picture.find("20| " + sixty + ",\n"), std::string::npos);
}

// 24 guesses that cannot win (each has a 0), a wrong answer at the 16th
// question, then the secret: the board fills, row 23 is reused and the
// window scrolls.
TEST_F(WholeGame, AGameOfMoreThanTwentyOneGuesses) {
  for (int guess = 12001; guess <= 12024; ++guess) player.guesses.push_back(std::to_string(guess));
  player.wrongAnswersAt = {16};
  Play("2");
  // The wrong answer wiped board rows 1 to 16; "INCORRECT, TRY AGAIN" on row
  // 17 is not blanked once the prompt stands on row 19.
  EXPECT_EQ(Seen(Prompt::NextGuess, 16).picture,
            "02|            YOU GUESSED:      YOU MATCHED:          AND YOU LOCATED:\n"
            "17|          INCORRECT, TRY AGAIN\n"
            "19| GUESS ANOTHER NUMBER ?\n"
            "cursor 19,25\n");
  // The 18th question's three blank lines scrolled the window once: the old
  // header stands on row 1 above the new one. Row 20 keeps the question's
  // name over the count line, and the prompt's 69 blanks leave the end of the
  // question's second line.
  EXPECT_EQ(Seen(Prompt::NextGuess, 18).picture,
            "01|            YOU GUESSED:      YOU MATCHED:          AND YOU LOCATED:\n"
            "02|            YOU GUESSED:      YOU MATCHED:          AND YOU LOCATED:\n"
            "16|          INCORRECT, TRY AGAIN\n"
            "18|             12017                2                 0\n"
            "19|             12018                2                 0\n"
            "20| RUTH,      NUMBER OF GUESSES:  18\n"
            "21| GUESS ANOTHER NUMBER ?                                              LLOWING:\n"
            "cursor 21,25\n");
  // From BoardLine 21 on the prompt stands on row 24.
  EXPECT_EQ(Seen(Prompt::NextGuess, 21).boardLine, 21);
  EXPECT_EQ(
      Seen(Prompt::NextGuess, 21).picture.substr(Seen(Prompt::NextGuess, 21).picture.find("24|")),
      "24| GUESS ANOTHER NUMBER ?\n"
      "cursor 24,25\n");
  // The 22nd guess went on row 23 again; its count line on row 24 and the
  // question's blank lines scrolled the window four times.
  EXPECT_EQ(Seen(Prompt::Answer, 22).boardLine, 21);
  EXPECT_EQ(Seen(Prompt::Answer, 22).picture,
            "02|          INCORRECT, TRY AGAIN\n"
            "04|             12017                2                 0\n"
            "05|             12018                2                 0\n"
            "06| RUTH,      NUMBER OF GUESSES:  18\n"
            "07|             12019                3                 0                LLOWING:\n"
            "08| RUTH,      NUMBER OF GUESSES:  19\n"
            "09| BEFORE YOUR MOVE IS PRINTED ON THE GAME BOARD YOU MUST ANSWER THE FOLLOWING:\n"
            "10|             12020                1                 0\n"
            "11| RUTH,      NUMBER OF GUESSES:  20\n"
            "12| BEFORE YOUR MOVE IS PRINTED ON THE GAME BOARD YOU MUST ANSWER THE FOLLOWING:\n"
            "13| WHAT IS THE BIBLE BOOK THAT PRECEEDS DEUTERONOMY?\n"
            "14|             12021                2                 1\n"
            "15| RUTH,      NUMBER OF GUESSES:  21\n"
            "16| BEFORE YOUR MOVE IS PRINTED ON THE GAME BOARD YOU MUST ANSWER THE FOLLOWING:\n"
            "17| WHAT IS THE BIBLE BOOK THAT PRECEEDS II SAMUEL?\n"
            "18|? I SAMUEL\n"
            "19|             12022                1                 0\n"
            "20| RUTH,      NUMBER OF GUESSES:  22\n"
            "21| BEFORE YOUR MOVE IS PRINTED ON THE GAME BOARD YOU MUST ANSWER THE FOLLOWING:\n"
            "22| WHAT IS THE BIBLE BOOK THAT PRECEEDS ISAIAH?\n"
            "23|?\n"
            "cursor 23,3\n");
  const std::string& end = Seen(Prompt::PlayAgain, 0).picture;
  EXPECT_NE(end.find("23| YOU GUESSED IT IN 25 TRIES!  DO YOU WANT TO PLAY AGAIN?\n"),
            std::string::npos)
      << end;
  EXPECT_EQ(player.Count(Prompt::Answer), 25);
  EXPECT_EQ(platform.Bells(), 25);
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
