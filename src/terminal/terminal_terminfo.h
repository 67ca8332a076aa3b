// What terminfo says about the terminal, and the few control sequences the
// program sends itself, past ncurses' screen updates. Every sequence comes
// from the terminal's own description; nothing is hard-coded but the Linux
// console's cursor sizes, which have no terminfo name.
#pragma once

#include <string>

namespace numbra {

// Empty when $TERM names a terminal the game can run on, else why not.
// Looks the entry up only; the terminal is not touched.
std::string TerminalTypeProblem();

// Keeps the game on the terminal's normal screen instead of the alternate
// one, so what the game last showed stays visible after it ends.
void KeepNormalScreen();

// The input modes the game reads its keys in, on the current screen: raw, so
// that Ctrl+C, Ctrl+Z and Ctrl+\ are keys of the game, not signals; no echo;
// Enter kept apart from Ctrl+J; special keys decoded; every byte as it is
// (ReadEightBitBytes); getch() never waiting. None of these mode changes
// flushes the keys typed before the game started.
void SetKeyInputModes();

// Has getch() hand over bytes beyond ASCII as they are: without it ncurses
// strips their eighth bit, so an 8-bit CSI (0x9B) would arrive as an Esc and
// the rest of its sequence as typing. The terminal's own meta mode is left
// alone (xterm's would change what Alt+key sends).
void ReadEightBitBytes();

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

// The Linux console sizes its cursor with \E[?Nc instead of DECSCUSR; its
// normal-cursor sequence is how to tell.
bool HasLinuxCursorSizes();

}  // namespace numbra
