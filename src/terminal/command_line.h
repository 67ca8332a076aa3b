// What the program's arguments ask for. Without arguments the program is the
// game; the few arguments it knows are answered at once, on standard output or
// standard error, without a terminal.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numbra {

// Status for arguments the program does not take, as for a terminal it
// cannot start in.
inline constexpr int BadArgumentsStatus = 2;
// Status when the answer could not be written (a closed or full output).
inline constexpr int AnswerNotWrittenStatus = 1;

struct CommandLineAnswer {
  int status = 0;
  std::string text;
  bool onStandardError = false;
  bool operator==(const CommandLineAnswer&) const = default;
};

// The arguments after the program's name. No answer means: play the game.
std::optional<CommandLineAnswer> AnswerCommandLine(const std::vector<std::string_view>& arguments);

// The arguments of main, which may hold no name at all (argc 0).
std::vector<std::string_view> ArgumentsAfterName(int argc, const char* const argv[]);

// Writes the answer where it belongs; returns the exit status, which is
// AnswerNotWrittenStatus, with a line on standard error, when the write fails.
int GiveAnswer(const CommandLineAnswer& answer);

std::string UsageText();
std::string VersionText();

}  // namespace numbra
