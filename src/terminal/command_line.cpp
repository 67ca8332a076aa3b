#include "terminal/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

// The version is the build's (the CMake project version), given to this file
// alone so that a new version rebuilds nothing else.
#ifndef NUMBRA_VERSION
#error "NUMBRA_VERSION must be defined by the build"
#endif

namespace numbra {

std::string UsageText() {
  return "Usage: numbra [--help | --version]\n"
         "\n"
         "numbra is a number-guessing game with scripture questions, for a text\n"
         "terminal of at least 80 columns by 25 rows. Started without arguments it\n"
         "shows a menu of nine games; in each, find a secret five-digit number whose\n"
         "digits all differ, and answer a scripture question between two guesses.\n"
         "\n"
         "Keys: at the menu, 1 to 9 choose a game and 0 ends the program. Names,\n"
         "guesses and answers are typed as lines ended with Enter; answers in\n"
         "capitals. After a win, Y plays again and N goes back to the menu.\n"
         "Ctrl+C while a line is typed breaks off the game; Ctrl+Z suspends it,\n"
         "and the shell's fg brings it back.\n"
         "\n"
         "  -h, --help     show this text and exit\n"
         "      --version  show the name and version and exit\n"
         "\n"
         "The manual: man numbra once installed, man -l man/numbra.6 in the source\n"
         "tree.\n";
}

std::string VersionText() {
  return "numbra " NUMBRA_VERSION "\n";
}

std::optional<CommandLineAnswer> AnswerCommandLine(const std::vector<std::string_view>& arguments) {
  if (arguments.empty()) return std::nullopt;
  // An option counts only when it stands alone: --help --version has size 2, skips both tests and
  // gets the usage with status 2.
  if (arguments.size() == 1) {
    if (arguments[0] == "--help" || arguments[0] == "-h") return CommandLineAnswer{0, UsageText()};
    if (arguments[0] == "--version") return CommandLineAnswer{0, VersionText()};
  }
  // The arguments are not repeated: they may hold anything, escape sequences
  // included, and the usage says all there is to say.
  return CommandLineAnswer{
      BadArgumentsStatus,
      "numbra: takes no arguments, or one of --help, -h and --version\n\n" + UsageText(), true};
}

std::vector<std::string_view> ArgumentsAfterName(int argc, const char* const argv[]) {
  // With argc 0, argv + 1 would lie beyond argv + argc. With argc 3 the range holds argv[1] and
  // argv[2]; the views point into those strings, which must outlive them.
  if (argc < 2) return {};
  return {argv + 1, argv + argc};
}

int GiveAnswer(const CommandLineAnswer& answer) {
  std::FILE* stream = answer.onStandardError ? stderr : stdout;
  errno = 0;
  const bool written = std::fputs(answer.text.c_str(), stream) >= 0 && std::fflush(stream) == 0;
  if (written) return answer.status;
  const int error = errno;
  // Nothing is left to tell of a standard error that cannot be written.
  (void)std::fprintf(stderr, "numbra: cannot write to standard %s: %s\n",
                     answer.onStandardError ? "error" : "output",
                     error != 0 ? std::strerror(error) : "write error");
  return AnswerNotWrittenStatus;
}

}  // namespace numbra
