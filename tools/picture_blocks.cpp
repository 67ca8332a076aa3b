#include "picture_blocks.h"

#include <string_view>

namespace numbra::tools {
namespace {

constexpr std::string_view StartMarker = "<!-- picture: ";
constexpr std::string_view StartMarkerEnd = " -->";
constexpr std::string_view EndMarker = "<!-- end picture -->";
// A picture holds blank lines and lines that start with blanks, which
// Markdown would otherwise reflow or take for an indented block.
constexpr std::string_view Fence = "```";
constexpr std::string_view FenceOpening = "```text";

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The name in a start marker line, or nothing if the line is not one.
std::optional<std::string> PictureName(std::string_view line) {
  if (!StartsWith(line, StartMarker) || !EndsWith(line, StartMarkerEnd)) return std::nullopt;
  line.remove_prefix(StartMarker.size());
  line.remove_suffix(StartMarkerEnd.size());
  return std::string(line);
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string FencedBlock(const std::string& picture) {
  std::string block = std::string(FenceOpening) + "\n" + picture;
  if (!picture.empty() && picture.back() != '\n') block += "\n";
  return block + std::string(Fence) + "\n";
}

}  // namespace

RewrittenText RewritePictureBlocks(const std::string& text, const PictureSource& pictures) {
  RewrittenText result;
  const std::vector<std::string_view> lines = Lines(text);
  std::size_t index = 0;
  while (index < lines.size()) {
    const std::string_view line = lines[index++];
    result.text += std::string(line) + "\n";
    const std::optional<std::string> name = PictureName(line);
    if (!name) continue;
    const std::optional<std::string> picture = pictures(*name);
    if (!picture) {
      result.error = "there is no picture named '" + *name + "'";
      return result;
    }
    while (index < lines.size() && lines[index] != EndMarker && !PictureName(lines[index])) {
      ++index;
    }
    if (index == lines.size() || lines[index] != EndMarker) {
      result.error = "the picture '" + *name + "' has no end marker";
      return result;
    }
    result.text += FencedBlock(*picture);
    result.names.push_back(*name);
  }
  // A text without a line end at its very end keeps it that way.
  if (!text.empty() && text.back() != '\n') result.text.pop_back();
  return result;
}

}  // namespace numbra::tools
