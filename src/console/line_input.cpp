#include "console/line_input.h"

#include "console/keys.h"

namespace numbra {

// A bare stand-in until the line editor lands: echo printable keys to Enter.
std::string InputText(Console& console) {
  console.PrintText("? ", false);
  std::string line;
  for (;;) {
    const std::string key = console.WaitRawKey();
    if (key == keys::Enter) break;
    if (key.size() == 1 && key[0] >= ' ' && key[0] <= '~') {
      line += key;
      console.WriteChar(key[0]);
    }
  }
  console.LineEnd();
  return line;
}

float InputNumber(Console& console) {
  return std::stof("0" + InputText(console));
}

}  // namespace numbra
