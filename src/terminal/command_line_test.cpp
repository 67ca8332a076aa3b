/*
 * Checks the command line's answers, the usage text and the splitting of argv without running the
 * program. Answers are compared whole, through CommandLineAnswer's operator==, where one exact
 * result is expected, and field by field where the text is checked at its two ends. No test here
 * writes an answer to a stream.
 */
#include "terminal/command_line.h"

#include <gtest/gtest.h>

namespace numbra {
namespace {

using Arguments = std::vector<std::string_view>;

TEST(CommandLine, WithoutArgumentsTheProgramIsTheGame) {
  EXPECT_EQ(AnswerCommandLine({}), std::nullopt);
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
  const CommandLineAnswer usage{0, UsageText(), false};
  EXPECT_EQ(AnswerCommandLine({"--help"}), usage);
  EXPECT_EQ(AnswerCommandLine({"-h"}), usage);
  EXPECT_EQ(AnswerCommandLine({"--version"}), (CommandLineAnswer{0, VersionText(), false}));
}

TEST(CommandLine, AnyOtherArgumentsGetTheUsageOnStandardErrorAndStatus2) {
  // Near misses of the known options, such as another case, a missing dash or an attached value,
  // and then known options that no longer stand alone, even the same one twice.
  const Arguments cases[] = {
      {"-v"},
      {"--Help"},
      {"help"},
      {"--help=1"},
      {"-hh"},
      {""},
      {"--"},
      {"-"},
      {"1"},
      {"\033]0;x\a"},
      {"--help", "--version"},
      {"-h", "-h"},
      {"--version", "x"},
  };
  for (const Arguments& arguments : cases) {
    const std::optional<CommandLineAnswer> answer = AnswerCommandLine(arguments);
    // An ASSERT, because the lines below dereference the answer.
    ASSERT_TRUE(answer.has_value()) << arguments.size() << " arguments";
    EXPECT_EQ(answer->status, 2);
    EXPECT_TRUE(answer->onStandardError);
    EXPECT_TRUE(answer->text.starts_with("numbra: takes no arguments"));
    EXPECT_TRUE(answer->text.ends_with(UsageText()));
    // Nothing of what was typed is echoed, so no escape sequence reaches the terminal.
    EXPECT_EQ(answer->text.find('\033'), std::string::npos);
  }
}

TEST(CommandLine, UsageNamesTheKeysAndTheManual) {
  const std::string usage = UsageText();
  for (const char* part : {"Usage: numbra [--help | --version]", "80 columns by 25 rows", "Enter",
                           "Ctrl+C", "Ctrl+Z", "man numbra", "man -l man/numbra.6"}) {
    EXPECT_NE(usage.find(part), std::string::npos) << part;
  }
  // It fits a terminal of the game's width.
  std::size_t start = 0;
  // Only text closed by a newline is measured, which covers the whole usage as it ends with one.
  // The newline is not counted, so the longest line may have 79 characters.
  for (std::size_t end; (end = usage.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LT(end - start, 80u) << usage.substr(start, end - start);
  }
}

TEST(CommandLine, ArgumentsAfterTheProgramsName) {
  // argc bounds the result, not the closing nullptr: 3 gives two arguments and 1 gives none from
  // the same array.
  const char* const argv[] = {"numbra", "--help", "x", nullptr};
  EXPECT_EQ(ArgumentsAfterName(3, argv), (Arguments{"--help", "x"}));
  EXPECT_EQ(ArgumentsAfterName(1, argv), Arguments{});
  // A program can be started with no name at all.
  const char* const noName[] = {nullptr};
  EXPECT_EQ(ArgumentsAfterName(0, noName), Arguments{});
}

}  // namespace
}  // namespace numbra
