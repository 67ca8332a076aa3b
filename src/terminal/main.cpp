// numbra: a five-digit number-guessing game with scripture questions between
// the guesses, for an 80x25 text console.
#include "console/console.h"
#include "shell/game_flow.h"
#include "terminal/command_line.h"
#include "terminal/platform.h"

int main(int argc, char* argv[]) {
  if (const auto answer = numbra::AnswerCommandLine(numbra::ArgumentsAfterName(argc, argv))) {
    return numbra::GiveAnswer(*answer);
  }
  return numbra::RunInTerminal([](numbra::Platform& platform) {
    numbra::Console console(platform);
    numbra::Program program(console);
    return numbra::RunProgram(program);
  });
}
