// The terminal's key decoding fed what a terminal may deliver: the codes
// getch() hands over (bytes, and the KEY_ codes of the sequences ncurses knew)
// with pauses between them, decoded exactly as the terminal platform does.
//
// Each input is read twice.
//
// As a raw stream: every byte is a code as it stands, except 0xFE, a pause
// (nothing more came within the escape delay), and 0xFF b, the ncurses code
// 256 + b. Whatever comes, each key text must be one the console knows.
//
// As a script of whole keys: typed bytes, ncurses codes, lone Escs, pauses,
// complete control sequences that ncurses did not know, SS3 keys with
// parameters, mouse reports, control strings (OSC, DCS, APC, PM, SOS; ended
// by BEL, ESC \ or ST, or cut off by a pause), the same sequences opened by
// their 8-bit C1 introducers, and UTF-8 characters. Then the decoding must
// give exactly the keys of the typed bytes and codes and the Escs, and nothing
// of the sequences: no byte of one may reach the game as a typed character.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "console/keys.h"
#include "known_keys.h"
#include "shown.h"
#include "terminal/key_code_list.h"
#include "terminal/key_decoding.h"
#include "terminal/key_tables.h"

namespace numbra {
namespace {

// Nothing more came within the escape delay.
constexpr int Pause = KeyCodes::None;
constexpr std::uint8_t PauseByte = 0xfe;
constexpr std::uint8_t CursesCodeByte = 0xff;
constexpr int FirstCursesCode = 256;

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  // The abort that follows is the report; the text only explains it.
  (void)std::fprintf(stderr, "terminal keys: %s: %s\n", what, Shown(detail).c_str());
  std::abort();
}

void CheckRawStream(const std::uint8_t* data, std::size_t size, const KeyTable& table) {
  std::vector<int> stream;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == PauseByte) {
      stream.push_back(Pause);
    } else if (data[i] == CursesCodeByte && i + 1 < size) {
      stream.push_back(FirstCursesCode + data[++i]);
    } else {
      stream.push_back(data[i]);
    }
  }
  for (const std::string& key : DecodeCodes(stream, table)) {
    if (!IsConsoleKey(key)) Fail("a key text the console does not know", key);
  }
}

// Reads the script's choices from the input, zeros once it runs out.
class Choices {
 public:
  Choices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Left() const { return next_ < size_; }
  int Next() { return next_ < size_ ? data_[next_++] : 0; }
  int Between(int low, int high) { return low + Next() % (high - low + 1); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
};

// The bytes of control sequences (ECMA-48), which all end in a final byte.
int ParameterByte(Choices& choices) {
  return choices.Between(0x30, 0x3f);
}
int IntermediateByte(Choices& choices) {
  return choices.Between(0x20, 0x2f);
}
int FinalByte(Choices& choices) {
  return choices.Between(0x40, 0x7e);
}

// The bytes that turn an Esc before them into a sequence.
bool ContinuesAnEsc(int code) {
  for (const char opener : {'[', 'O', ']', 'P', '_', '^', 'X'}) {
    if (code == static_cast<unsigned char>(opener)) return true;
  }
  return false;
}

struct Script {
  std::vector<int> stream;
  std::vector<std::string> expected;
  // A lone Esc stays one only if what comes next cannot continue it.
  bool afterLoneEsc = false;

  void Add(std::vector<int> codes) {
    if (afterLoneEsc && ContinuesAnEsc(codes[0])) stream.push_back(Pause);
    afterLoneEsc = false;
    stream.insert(stream.end(), codes.begin(), codes.end());
  }
};

std::vector<int> ControlSequence(Choices& choices) {
  std::vector<int> codes = {keys::EscapeCode, '['};
  const int parameters = choices.Between(0, 4);
  for (int i = 0; i < parameters; ++i) codes.push_back(ParameterByte(choices));
  const int intermediates = choices.Between(0, 2);
  for (int i = 0; i < intermediates; ++i) codes.push_back(IntermediateByte(choices));
  int final = FinalByte(choices);
  // Right after ESC [ a second [ opens the Linux console's function keys, and
  // M a mouse report.
  if (codes.size() == 2 && (final == '[' || final == 'M')) final = '@';
  codes.push_back(final);
  return codes;
}

// A control string's introducer, body and end; a string left unended is cut
// off by a pause.
std::vector<int> ControlString(Choices& choices) {
  std::vector<int> codes;
  const bool eightBit = choices.Next() % 2 == 1;
  static constexpr int SevenBitOpeners[] = {']', 'P', '_', '^', 'X'};
  static constexpr int EightBitOpeners[] = {0x9d, 0x90, 0x9f, 0x9e, 0x98};
  const int which = choices.Between(0, 4);
  if (eightBit) {
    codes.push_back(EightBitOpeners[which]);
  } else {
    codes = {keys::EscapeCode, SevenBitOpeners[which]};
  }
  const int length = choices.Between(0, 40);
  for (int i = 0; i < length; ++i) {
    int byte = choices.Next();
    // Bytes that would end it early; an Esc in the body is taken below.
    if (byte == 0x07 || byte == 0x9c || byte == keys::EscapeCode) byte = '0';
    // A key that ncurses found among the body's bytes.
    codes.push_back(byte == 0xff ? FirstCursesCode + choices.Next() : byte);
  }
  switch (choices.Next() % 5) {
    case 0:
      codes.push_back(0x07);
      break;
    case 1:
      codes.insert(codes.end(), {keys::EscapeCode, '\\'});
      break;
    case 2:
      codes.push_back(0x9c);
      break;
    case 3:
      // An Esc inside that does not end it, then the end.
      codes.insert(codes.end(), {keys::EscapeCode, '0', 0x07});
      break;
    case 4:
      codes.push_back(Pause);
      break;
  }
  return codes;
}

// One character of UTF-8: a lead byte and its continuation bytes, which
// may lie in the C1 range.
std::vector<int> Utf8Character(Choices& choices) {
  const int continuations = choices.Between(1, 3);
  static constexpr int Leads[][2] = {{0xc2, 0xdf}, {0xe0, 0xef}, {0xf0, 0xf4}};
  std::vector<int> codes = {
      choices.Between(Leads[continuations - 1][0], Leads[continuations - 1][1])};
  for (int i = 0; i < continuations; ++i) codes.push_back(choices.Between(0x80, 0xbf));
  return codes;
}

// A sequence opened by an 8-bit CSI or SS3, or SS3 with parameters.
std::vector<int> EightBitOrParameterised(Choices& choices) {
  std::vector<int> codes;
  switch (choices.Next() % 3) {
    case 0:
      codes = {0x9b};
      break;
    case 1:
      codes = {0x8f};
      break;
    case 2:
      codes = {keys::EscapeCode, 'O', ParameterByte(choices)};
      break;
  }
  const int parameters = codes[0] == 0x8f ? 0 : choices.Between(0, 4);
  for (int i = 0; i < parameters; ++i) codes.push_back(ParameterByte(choices));
  int final = FinalByte(choices);
  // After an 8-bit CSI, [ and M open other forms.
  if (codes.size() == 1 && codes[0] == 0x9b && (final == '[' || final == 'M')) final = '@';
  codes.push_back(final);
  return codes;
}

void CheckScriptedKeys(const std::uint8_t* data, std::size_t size, const KeyTable& table) {
  Choices choices(data, size);
  Script script;
  while (choices.Left()) {
    switch (choices.Next() % 11) {
      case 0: {
        // Bytes beyond ASCII open sequences of their own, below.
        int byte = choices.Next() & 0x7f;
        if (byte == keys::EscapeCode) byte = 'x';
        script.Add({byte});
        if (auto key = table.TextFor(byte)) script.expected.push_back(*key);
        break;
      }
      case 1: {
        const int code = FirstCursesCode + choices.Next();
        script.Add({code});
        if (auto key = table.TextFor(code)) script.expected.push_back(*key);
        break;
      }
      case 2:
        script.Add(ControlSequence(choices));
        break;
      case 3:
        script.Add({keys::EscapeCode, 'O', FinalByte(choices)});
        break;
      case 4:
        script.Add({keys::EscapeCode, '[', '[', FinalByte(choices)});
        break;
      case 5:
        script.Add({keys::EscapeCode});
        script.afterLoneEsc = true;
        script.expected.push_back(keys::Escape);
        break;
      case 6:
        script.Add({Pause});
        break;
      case 7:
        script.Add({keys::EscapeCode, '[', 'M', choices.Between(32, 255), choices.Between(32, 255),
                    choices.Between(32, 255)});
        break;
      case 8:
        script.Add(ControlString(choices));
        break;
      case 9:
        script.Add(Utf8Character(choices));
        break;
      case 10:
        script.Add(EightBitOrParameterised(choices));
        break;
    }
  }
  const std::vector<std::string> decoded = DecodeCodes(script.stream, table);
  if (decoded != script.expected) {
    std::string got;
    for (const std::string& key : decoded) got += "[" + key + "]";
    std::string wanted;
    for (const std::string& key : script.expected) wanted += "[" + key + "]";
    Fail("the keys decoded differ from those sent", "got " + got + " wanted " + wanted);
  }
}

}  // namespace
}  // namespace numbra

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const numbra::KeyTable table;
  numbra::CheckRawStream(data, size, table);
  numbra::CheckScriptedKeys(data, size, table);
  return 0;
}
