// The output: what terminfo says about the terminal, and the few control
// sequences the program sends itself, past ncurses' screen updates. Every
// sequence comes from the terminal's own description; nothing is hard-coded
// but the keypad's modes and the Linux console's cursor sizes, which have no
// terminfo name. And the text the program writes on its own, made safe.
#pragma once

#include <string>
#include <string_view>

namespace numbra {

// Empty when $TERM names a terminal the game can run on, else why not.
// Looks the entry up only; the terminal is not touched.
std::string TerminalTypeProblem();

// Why no file can be opened right now (every descriptor the process may
// have is taken), else empty. ncurses does not say it: a terminfo lookup
// that found no descriptor for its file fails as one that found no file.
std::string DescriptorShortage();

// Keeps the game on the terminal's normal screen instead of the alternate
// one, so what the game last showed stays visible after it ends.
void KeepNormalScreen();

// refresh() for an update in which no row has become blank. Before every
// update ncurses compares each blank row at the bottom of the screen with
// what the terminal shows, cell by cell, to see whether one clear to the end
// of the screen would do; on a prompt with empty rows below it that scan is
// most of the work of echoing a key. It can only find a row that has become
// blank, the others being the same on both sides, so here ncurses is not
// shown the clear it looks for: what it sends stays the same.
void RefreshWithNoRowBlanked();

// A string capability, or nullptr when the terminal has none.
const char* StringCapability(const char* name);

// Sends a sequence straight away, after what ncurses has already sent.
void SendSequence(const char* sequence);
void SendCursorAddress(int row, int column);

// What gives a terminal back from any state the game may have left it in,
// part of the way through a control sequence included: CAN, which ends one,
// then attributes off, the cursor visible and of its normal shape or size,
// the keypad numeric, and a line end. Made from terminfo up front, for an end
// that cannot ask it.
std::string TerminalResetSequence();

// The Linux console sizes its cursor with \E[?Nc instead of DECSCUSR; its
// normal-cursor sequence is how to tell. Its sizes: underline, lower half,
// and its default.
bool HasLinuxCursorSizes();
inline constexpr const char* LinuxUnderlineCursor = "\033[?2c";
inline constexpr const char* LinuxLowerHalfCursor = "\033[?4c";
inline constexpr const char* LinuxDefaultCursorSize = "\033[?0c";

// Application keypad mode on (DECKPAM) and off (DECKPNM), in which the keypad
// sends the sequences of KeypadKeys (key_tables.h): terminfo's smkx and rmkx
// lack them on some terminal types (linux has neither).
inline constexpr const char* ApplicationKeypad = "\033=";
inline constexpr const char* NumericKeypad = "\033>";

// What the program writes on its own to the terminal or its standard error,
// made safe: a control byte or a byte beyond ASCII from the environment
// ($TERM holding escape sequences, say) would otherwise act on the terminal,
// setting its title or clearing its screen. The text comes back with every
// byte outside printable ASCII shown as \xNN and the backslash as \\, so
// that what is shown reads back unambiguously.
std::string VisibleText(std::string_view text);

}  // namespace numbra
