/*
 * Runs RewritePictureBlocks against a fixed source that knows only the pictures a and b, comparing
 * a whole rewritten text in one test and the errors for broken blocks in the other.
 */
#include "picture_blocks.h"

#include <gtest/gtest.h>

namespace numbra::tools {
namespace {

std::optional<std::string> Source(const std::string& name) {
  if (name == "a") return std::string("  row one\n\n  row three\n");
  if (name == "b") return std::string("B\n");
  return std::nullopt;
}

const std::string FilledA =
    "<!-- picture: a -->\n"
    "```text\n"
    "  row one\n"
    "\n"
    "  row three\n"
    "```\n"
    "<!-- end picture -->\n";

TEST(PictureBlocks, ReplacesWhatStandsBetweenTheMarkersAndNothingElse) {
  // Block b starts without a fence and gains one; the last line has no line end and must not gain
  // one.
  const std::string text =
      "# Title\n"
      "<!-- picture: a -->\n"
      "```text\n"
      "old picture\n"
      "```\n"
      "<!-- end picture -->\n"
      "between\n"
      "<!-- picture: b -->\n"
      "<!-- end picture -->\n"
      "end";
  const RewrittenText rewritten = RewritePictureBlocks(text, Source);
  EXPECT_EQ(rewritten.error, "");
  EXPECT_EQ(rewritten.text, "# Title\n" + FilledA +
                                "between\n"
                                "<!-- picture: b -->\n"
                                "```text\n"
                                "B\n"
                                "```\n"
                                "<!-- end picture -->\n"
                                "end");
  EXPECT_EQ(rewritten.names, (std::vector<std::string>{"a", "b"}));
  // A second pass changes nothing, which lets --check compare the rewritten text with the file
  // itself.
  EXPECT_EQ(RewritePictureBlocks(rewritten.text, Source).text, rewritten.text);
}

TEST(PictureBlocks, BrokenBlocksAreReported) {
  // In the third case the search for a's end stops at b's start marker, so b's end marker is not
  // taken for a's.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"<!-- picture: c -->\n<!-- end picture -->\n", "there is no picture named 'c'"},
      {"<!-- picture: a -->\n```text\nA\n```\n", "the picture 'a' has no end marker"},
      {"<!-- picture: a -->\n<!-- picture: b -->\n<!-- end picture -->\n",
       "the picture 'a' has no end marker"},
  };
  for (const auto& broken : cases) {
    EXPECT_EQ(RewritePictureBlocks(broken.text, Source).error, broken.error) << broken.text;
  }
}

}  // namespace
}  // namespace numbra::tools
