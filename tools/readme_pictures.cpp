// Keeps the README's screen pictures those the program draws.
//
//   readme_pictures NAME             prints one picture (title-screen, game-board)
//   readme_pictures --write README   rewrites the README's picture blocks
//   readme_pictures --check README   fails if any block differs from its picture
//
// `make readme` runs --write; a unit test runs --check.
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "picture_blocks.h"
#include "readme_screens.h"

namespace {

using numbra::tools::RewrittenText;

struct NamedPicture {
  const char* name;
  std::string (*draw)();
};

const std::array<NamedPicture, 2> Pictures{{
    {"title-screen", numbra::tools::TitleScreenPicture},
    {"game-board", numbra::tools::GameBoardPicture},
}};

std::optional<std::string> PictureNamed(const std::string& name) {
  for (const NamedPicture& picture : Pictures) {
    if (name == picture.name) return picture.draw();
  }
  return std::nullopt;
}

int Usage() {
  std::cerr << "usage: readme_pictures NAME | --write README | --check README\n";
  return 2;
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool WriteFile(const std::string& path, const std::string& text) {
  // Written beside the file and renamed over it, so an interrupted run never
  // leaves half a README.
  const std::string temporary = path + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!(out << text) || !out.flush()) return false;
  }
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

// Every picture must stand in the README at least once, so a block that was
// deleted is found as surely as one that went stale.
std::string MissingPicture(const RewrittenText& rewritten) {
  for (const NamedPicture& picture : Pictures) {
    const auto& names = rewritten.names;
    if (std::find(names.begin(), names.end(), picture.name) == names.end()) return picture.name;
  }
  return "";
}

int Rewrite(const std::string& mode, const std::string& path) {
  const std::optional<std::string> text = ReadFile(path);
  if (!text) {
    std::cerr << "readme_pictures: cannot read " << path << "\n";
    return 1;
  }
  const RewrittenText rewritten = numbra::tools::RewritePictureBlocks(*text, PictureNamed);
  if (!rewritten.error.empty()) {
    std::cerr << "readme_pictures: " << path << ": " << rewritten.error << "\n";
    return 1;
  }
  if (const std::string missing = MissingPicture(rewritten); !missing.empty()) {
    std::cerr << "readme_pictures: " << path << " has no block for the picture '" << missing
              << "' (<!-- picture: " << missing << " --> ... <!-- end picture -->)\n";
    return 1;
  }
  if (mode == "--check") {
    if (rewritten.text == *text) return 0;
    std::cerr << "readme_pictures: the screen pictures in " << path
              << " are not what the program draws; run `make readme` to update them\n";
    return 1;
  }
  if (rewritten.text != *text && !WriteFile(path, rewritten.text)) {
    std::cerr << "readme_pictures: cannot write " << path << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3) {
    const std::string mode = argv[1];
    if (mode != "--write" && mode != "--check") return Usage();
    return Rewrite(mode, argv[2]);
  }
  if (argc != 2) return Usage();
  const std::optional<std::string> picture = PictureNamed(argv[1]);
  if (!picture) return Usage();
  std::cout << *picture;
  return 0;
}
