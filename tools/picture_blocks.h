// The picture blocks of a Markdown file: a marker line naming the picture, a
// fenced block holding it and an end marker,
//
//   <!-- picture: NAME -->
//   ```text
//   ...
//   ```
//   <!-- end picture -->
//
// Everything between the two markers belongs to the picture and is rewritten;
// everything outside them is left exactly as it is.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace numbra::tools {

struct RewrittenText {
  std::string text;
  // The pictures named, in the order they stand.
  std::vector<std::string> names;
  // Empty unless a block is broken or names a picture there is none of.
  std::string error;
};

// The picture for a name, or nothing for a name it does not know.
using PictureSource = std::function<std::optional<std::string>(const std::string& name)>;

// The text with every picture block filled afresh from the source.
RewrittenText RewritePictureBlocks(const std::string& text, const PictureSource& pictures);

}  // namespace numbra::tools
