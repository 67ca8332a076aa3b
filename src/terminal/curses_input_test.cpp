#include "terminal/curses_input.h"

#include <curses.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "console/keys.h"

namespace numbra {
namespace {

TEST(EscapeDelayFrom, HonoursWholeMillisecondsUpToASecond) {
  EXPECT_EQ(EscapeDelayFrom("0"), 0);
  EXPECT_EQ(EscapeDelayFrom("25"), 25);
  EXPECT_EQ(EscapeDelayFrom("1000"), 1000);
}

TEST(EscapeDelayFrom, GivesTheGamesOwnForAnythingElse) {
  for (const char* value : {"1001", "100000", "-1", "", "abc", "10ms", " 10", "99999999999999"}) {
    EXPECT_EQ(EscapeDelayFrom(value), DefaultEscapeDelayMs) << value;
  }
  EXPECT_EQ(EscapeDelayFrom(nullptr), DefaultEscapeDelayMs);
}

std::string TranslateAll(TypedAhead& typed, const std::string& bytes) {
  std::string out;
  for (char c : bytes) out += char(typed.Translate(c));
  return out;
}

TEST(TypedAhead, ALineFeedTypedBeforeTheStartIsEnter) {
  TypedAhead typed(7);
  EXPECT_EQ(TranslateAll(typed, "1RUTH\n\n"), "1RUTH\r\r");
}

TEST(TypedAhead, ALineFeedTypedAfterTheStartStaysCtrlJ) {
  TypedAhead typed(3);
  EXPECT_EQ(TranslateAll(typed, "1A\n\n"), "1A\r\n");
  TypedAhead none;
  EXPECT_EQ(TranslateAll(none, "\n"), "\n");
}

// What a key's bytes decode to once ncurses has set up for a terminal type:
// a pipe stands in for the keyboard, so no real terminal is needed.
struct SentKey {
  const char* term;
  const char* bytes;
  std::string expected;
};

void PrintTo(const SentKey& sent, std::ostream* out) {
  *out << sent.term << " ";
  for (const char* c = sent.bytes; *c != 0; ++c) {
    if (*c >= 0x21 && *c <= 0x7e) {
      *out << *c;
    } else {
      *out << "\\" << std::oct << int(static_cast<unsigned char>(*c)) << std::dec;
    }
  }
}

class KeysOfTerminal : public ::testing::TestWithParam<SentKey> {};

TEST_P(KeysOfTerminal, DecodeToTheKeyPressed) {
  const SentKey& sent = GetParam();
  int keyboard[2];
  ASSERT_EQ(pipe(keyboard), 0);
  FILE* input = fdopen(keyboard[0], "r");
  FILE* output = std::fopen("/dev/null", "w");
  SCREEN* screen = newterm(sent.term, output, input);
  ASSERT_NE(screen, nullptr) << sent.term;
  // As the game sets up: Enter stays 13 only without newline translation.
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(20);
  KeyTable table;
  table.LearnCurrentTerminal();
  const std::string bytes = sent.bytes;
  ASSERT_EQ(write(keyboard[1], bytes.data(), bytes.size()), ssize_t(bytes.size()));
  const int code = getch();
  const std::optional<std::string> text = table.TextFor(code);
  endwin();
  delscreen(screen);
  (void)std::fclose(output);
  (void)std::fclose(input);
  close(keyboard[1]);
  ASSERT_TRUE(text.has_value()) << sent.term << " code " << code;
  EXPECT_EQ(*text, sent.expected) << sent.term;
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, KeysOfTerminal,
    ::testing::Values(
        SentKey{"xterm-256color", "\033[1;5D", keys::CtrlLeft},
        SentKey{"tmux-256color", "\033[1;5C", keys::CtrlRight},
        // screen and linux have no Ctrl+cursor keys in terminfo.
        SentKey{"screen", "\033[1;5D", keys::CtrlLeft},
        SentKey{"screen", "\033[1;5F", keys::CtrlEnd},
        SentKey{"linux", "\033[1;5H", keys::CtrlHome},
        // Home and End as tmux sends them, whatever TERM says.
        SentKey{"xterm", "\033[1~", keys::Home}, SentKey{"xterm", "\033[4~", keys::End},
        SentKey{"tmux-256color", "\033OH", keys::Home}, SentKey{"vt100", "\033[D", keys::Left},
        SentKey{"vt100", "\033OD", keys::Left}, SentKey{"linux", "\033[[A", keys::Function(1)},
        SentKey{"xterm-256color", "\033OP", keys::Function(1)},
        SentKey{"screen-256color", "\033[24~", keys::Function(12)},
        SentKey{"xterm-256color", "\033[3~", keys::Delete},
        SentKey{"linux", "\033[2~", keys::Insert}, SentKey{"xterm", "\177", keys::Backspace},
        SentKey{"xterm", "\r", keys::Enter}, SentKey{"xterm", "\033", keys::Escape},
        SentKey{"linux", "\032", keys::Ctrl('Z')},
        // The numeric keypad in application mode types what is printed on
        // its keys, whichever KEY_ code terminfo gives its corners.
        SentKey{"xterm-256color", "\033Ow", "7"}, SentKey{"xterm", "\033Oq", "1"},
        SentKey{"vt100", "\033Oq", "1"}, SentKey{"vt100", "\033Op", "0"},
        SentKey{"xterm-256color", "\033Oy", "9"}, SentKey{"xterm", "\033Os", "3"},
        SentKey{"screen", "\033Op", "0"}, SentKey{"screen-256color", "\033Ou", "5"},
        SentKey{"tmux-256color", "\033Ox", "8"}, SentKey{"linux", "\033Or", "2"},
        SentKey{"xterm", "\033OM", keys::Enter}, SentKey{"screen", "\033OM", keys::Enter},
        SentKey{"tmux-256color", "\033OM", keys::Enter}, SentKey{"linux", "\033OM", keys::Enter},
        SentKey{"vt100", "\033OM", keys::Enter}, SentKey{"xterm-256color", "\033Ok", "+"},
        SentKey{"screen", "\033Om", "-"}, SentKey{"tmux-256color", "\033Oj", "*"},
        SentKey{"xterm", "\033Oo", "/"}, SentKey{"vt100", "\033On", "."},
        SentKey{"linux", "\033Ol", "+"}, SentKey{"linux", "\033OS", "-"},
        SentKey{"linux", "\033OR", "*"}, SentKey{"linux", "\033OQ", "/"},
        SentKey{"linux", "\033Ok", "+"}, SentKey{"linux", "\033On", "."},
        // A vt100's terminfo gives F5 to F10 its keypad's sequences (kf5 is
        // ESC O t, the 4): those type the digits, and F5 to F10 as other
        // terminals send them are still function keys.
        SentKey{"vt100", "\033Ot", "4"}, SentKey{"vt100", "\033[[E", keys::Function(5)},
        SentKey{"vt100", "\033[15~", keys::Function(5)},
        SentKey{"vt100", "\033[21~", keys::Function(10)}));

// Every key the bytes give once ncurses has set up for the terminal type.
std::vector<std::string> KeysFromTerminal(const char* term, const std::string& bytes) {
  int keyboard[2];
  if (pipe(keyboard) != 0) return {"no pipe"};
  FILE* input = fdopen(keyboard[0], "r");
  FILE* output = std::fopen("/dev/null", "w");
  SCREEN* screen = newterm(term, output, input);
  std::vector<std::string> keys;
  if (screen == nullptr) {
    keys.push_back(std::string("no terminal ") + term);
  } else {
    SetKeyInputModes();
    set_escdelay(20);
    KeyTable table;
    table.LearnCurrentTerminal();
    if (write(keyboard[1], bytes.data(), bytes.size()) != ssize_t(bytes.size())) return {"short"};
    CursesKeyCodes codes(keyboard[0]);
    for (int code = getch(); code != ERR; code = getch()) {
      if (auto key = DecodeKey(code, codes, table)) keys.push_back(*key);
    }
    endwin();
    delscreen(screen);
  }
  (void)std::fclose(output);
  (void)std::fclose(input);
  close(keyboard[1]);
  return keys;
}

TEST(KeysOfTerminal, ControlStringsAnd8BitFormsTypeNothing) {
  const std::string forms =
      "\033]0;TITLE\a\033P0$r\033\\\x9b"
      "0;5H\x9d"
      "0;t\a\xe2\x80\x9d\xc3\x9f\033O1;5P";
  for (const char* term :
       {"xterm", "xterm-256color", "screen", "tmux-256color", "linux", "vt100"}) {
    EXPECT_EQ(KeysFromTerminal(term, "1" + forms + "2"), (std::vector<std::string>{"1", "2"}))
        << term;
  }
}

TEST(KeysOfTerminal, AMouseReportTypesNothing) {
  // A click in column 17 and its release, while mouse tracking is on: the
  // game never turns it on, but an earlier program may have left it on. The
  // terminal type says which form the reports take.
  const std::string sgrClick = "\033[<0;17;1M\033[<0;17;1m";
  // The older form in column 95 of row 1, whose column byte is DEL.
  const std::string x10Click = "\033[M 1!\033[M#1!\033[M \177!";
  const std::vector<std::string> typed = {"1", "2"};
  for (const char* term : {"xterm", "xterm-256color"}) {
    EXPECT_EQ(KeysFromTerminal(term, "1" + sgrClick + "2"), typed) << term;
  }
  for (const char* term : {"xterm", "screen", "tmux-256color", "linux"}) {
    EXPECT_EQ(KeysFromTerminal(term, "1" + x10Click + "2"), typed) << term;
  }
}

}  // namespace
}  // namespace numbra
