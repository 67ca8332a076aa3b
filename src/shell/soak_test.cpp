// A soak run: thousands of whole games in one program run, through "Y" (the
// same game again) and through "N" and the menu (the title screen and another
// game), every one won by the scripted player. After the last game the heap
// must hold what it held after the first, and the flow must stand at the same
// stack depth: a game that leaks or a replay that nests shows up here long
// before a player would notice.
//
// NUMBRA_SOAK_GAMES sets how many games are played (10000 if unset), so that a
// slow checker such as valgrind can run a shorter soak.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "shell/game_catalogue.h"
#include "shell/game_flow.h"
#include "testing/headless_platform.h"
#include "testing/scripted_player.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NUMBRA_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define NUMBRA_UNDER_ASAN 1
#endif

#ifdef NUMBRA_UNDER_ASAN
// From the sanitizers' allocator interface; GCC installs no header for it,
// but its runtime has the function, under the runtime's own reserved name.
extern "C" std::size_t
__sanitizer_get_current_allocated_bytes();  // NOLINT(bugprone-reserved-identifier)
#endif

namespace numbra {

using test_support::HeadlessPlatform;
using test_support::Prompt;
using test_support::ScriptedPlayer;

namespace {

#ifdef NUMBRA_UNDER_ASAN

// AddressSanitizer owns the heap and keeps its own exact count of the bytes
// handed out and not yet freed; replacing operator new here would take its
// new/delete checks away from every test.
std::size_t LiveHeapBytes() {
  return __sanitizer_get_current_allocated_bytes();
}

#else

// The plain build counts the bytes itself: every operator new and delete of
// the test binary goes through the replacements below, which add and take
// away the usable size of each block. Unlike the allocator's own statistics
// (mallinfo2), the count does not move with the blocks malloc keeps cached
// for reuse, so the same state of the program always gives the same figure.
// Under valgrind, which puts its own new and delete in their place, the count
// stays at zero, and memcheck's own leak check stands in for it.
std::atomic<std::size_t> liveHeapBytes{0};

std::size_t LiveHeapBytes() {
  return liveHeapBytes.load(std::memory_order_relaxed);
}

#endif

// Where the stack stands in the caller: the frame address rather than a
// local's address, which AddressSanitizer may move to a heap-held fake frame.
[[gnu::noinline]] std::uintptr_t StackDepthMark() {
  return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

int SoakGames() {
  const char* text = std::getenv("NUMBRA_SOAK_GAMES");
  const int games = text == nullptr ? 0 : std::atoi(text);
  return games > 0 ? games : 10000;
}

// Plays the games one by one, deciding each game's keys when it reaches the
// game's prompts: a few guesses that cannot win ("11111" and so on, the
// secret has no repeated digit) before the secret, now and then a wrong
// answer, and at the play-again question "Y" or "N" and the next game's menu
// key, so that all nine games come round again and again.
class SoakPlayer {
 public:
  SoakPlayer(HeadlessPlatform& platform, Program& program, int games)
      : program_(program), player_(platform, program), games_(games) {
    player_.keepsSeen = false;
    deepestStack.fill(UINTPTR_MAX);
    player_.beforeTyping = [this](Prompt prompt) { BeforeTyping(prompt); };
  }

  int gamesWon = 0;
  int gamesAfterYes = 0;
  int gamesAfterNo = 0;
  int questionsAnswered = 0;
  // For each game of the catalogue, whether it was played.
  std::array<bool, Games.size()> gamesPlayed{};
  std::size_t heapAfterFirst = 0;
  std::size_t heapAfterLast = 0;
  std::uintptr_t stackAfterFirst = 0;
  std::uintptr_t stackAfterLast = 0;
  // The deepest and shallowest stack marks seen at each kind of prompt.
  std::array<std::uintptr_t, 5> deepestStack;
  std::array<std::uintptr_t, 5> shallowestStack{};

 private:
  void BeforeTyping(Prompt prompt) {
    // The caller's frame: the same prompt of every game stands at the same depth.
    const std::uintptr_t stack = StackDepthMark();
    switch (prompt) {
      case Prompt::Name:
        StartGame();
        break;
      case Prompt::FirstGuess:
      case Prompt::NextGuess:
        break;
      case Prompt::Answer:
        ++questionsAnswered;
        break;
      case Prompt::PlayAgain:
        // The question stands again after a refused key.
        if (inGame_) EndGame(stack);
        break;
    }
    const auto kind = std::size_t(prompt);
    deepestStack[kind] = std::min(deepestStack[kind], stack);
    shallowestStack[kind] = std::max(shallowestStack[kind], stack);
  }

  void StartGame() {
    inGame_ = true;
    const int game = gamesWon + 1;
    gamesPlayed[std::size_t(&GameNumbered(program_.state.GameNumber) - Games.data())] = true;
    for (int miss = 1; miss <= game % 3; ++miss) {
      player_.guesses.push_back(std::string(5, char('0' + miss)));
    }
    // The player counts the answer prompts over the whole run.
    if (game % 7 == 0 && game % 3 != 0) player_.wrongAnswersAt = {questionsAnswered + 1};
  }

  // At the play-again question the game has been won; the heap is measured
  // before this game's keys are planned, so that nothing of the player's own
  // is held then.
  void EndGame(std::uintptr_t stack) {
    inGame_ = false;
    ++gamesWon;
    player_.wrongAnswersAt.clear();
    if (gamesWon == 1) {
      heapAfterFirst = LiveHeapBytes();
      stackAfterFirst = stack;
    }
    if (gamesWon == games_) {
      heapAfterLast = LiveHeapBytes();
      stackAfterLast = stack;
      player_.playAgainKeys = {"N"};
      player_.menuKeyAfterNo = "0";
      return;
    }
    // Every third game goes back through the title screen, to the next game
    // of the catalogue in turn; a refused key comes now and then first.
    if (gamesWon % 3 == 0) {
      ++gamesAfterNo;
      player_.playAgainKeys = {gamesWon % 2 == 0 ? "N" : "n"};
      player_.menuKeyAfterNo = MenuKeyOf(Games[std::size_t(gamesWon / 3) % Games.size()]);
      player_.menuPollAfterNo = gamesWon % 4 + 1;
    } else {
      ++gamesAfterYes;
      player_.playAgainKeys = {gamesWon % 5 == 0 ? "X" : "", gamesWon % 2 == 0 ? "Y" : "y"};
      if (player_.playAgainKeys.front().empty()) player_.playAgainKeys.pop_front();
    }
  }

  Program& program_;
  ScriptedPlayer player_;
  int games_;
  bool inGame_ = false;
};

TEST(Soak, ThousandsOfGamesLeaveTheHeapAndTheStackAsTheFirstGameDid) {
  HeadlessPlatform platform;
  Console console{platform};
  Program program{console};
  const int games = SoakGames();
  SoakPlayer player(platform, program, games);
  platform.Press(MenuKeyOf(Games.front()));

  ASSERT_EQ(RunProgram(program), 0);

  EXPECT_EQ(player.gamesWon, games);
  // Every third game goes to the next game of the catalogue.
  if (games >= 3 * static_cast<int>(Games.size())) {
    for (std::size_t game = 0; game < Games.size(); ++game) {
      EXPECT_TRUE(player.gamesPlayed[game]) << Games[game].title;
    }
    EXPECT_GT(player.gamesAfterYes, 0);
    EXPECT_GT(player.gamesAfterNo, 0);
    EXPECT_GT(player.questionsAnswered, games);
  }
  // The reset after each game assigns a fresh state, and a text assigned an
  // empty one keeps its buffer for the next game (the library reuses it), so
  // the heap may grow a little while the texts reach the longest they ever
  // hold. A game that leaks anything, though, adds at least a block per game.
  const auto heapGrowth = std::int64_t(player.heapAfterLast) - std::int64_t(player.heapAfterFirst);
  EXPECT_LT(heapGrowth, games) << "live heap bytes after game 1: " << player.heapAfterFirst
                               << ", after game " << games << ": " << player.heapAfterLast;
  EXPECT_EQ(player.stackAfterLast, player.stackAfterFirst)
      << "stack at the play-again question of game 1 and of game " << games;
  // Not only the first and the last: every prompt of a kind, in every game
  // and whichever way the game was reached, stands at the same depth.
  for (std::size_t kind = 0; kind < player.deepestStack.size(); ++kind) {
    EXPECT_EQ(player.deepestStack[kind], player.shallowestStack[kind]) << "prompt kind " << kind;
  }
}

}  // namespace
}  // namespace numbra

#ifndef NUMBRA_UNDER_ASAN

// The counting replacements of the plain build (see LiveHeapBytes). The other
// forms of new and delete (nothrow, sized) reach these through the library.
// None is inlined: a checker that brings its own new and delete (valgrind)
// replaces these by name, and must catch every call, or it would see its
// blocks handed to free(). GCC, too, would take an inlined free() beside a
// new for a mismatched pair; here both are the same allocator.
[[gnu::noinline]] void* operator new(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  numbra::liveHeapBytes.fetch_add(malloc_usable_size(block), std::memory_order_relaxed);
  return block;
}

[[gnu::noinline]] void* operator new[](std::size_t size) {
  return ::operator new(size);
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
  if (block == nullptr) return;
  numbra::liveHeapBytes.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
  std::free(block);
}

[[gnu::noinline]] void operator delete[](void* block) noexcept {
  ::operator delete(block);
}
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept {
  ::operator delete(block);
}
[[gnu::noinline]] void operator delete[](void* block, std::size_t) noexcept {
  ::operator delete(block);
}

#endif
