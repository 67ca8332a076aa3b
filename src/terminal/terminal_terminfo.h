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

// A string capability, or nullptr when the terminal has none.
const char* StringCapability(const char* name);

// Sends a sequence straight away, after what ncurses has already sent.
void SendSequence(const char* sequence);
void SendCursorAddress(int row, int column);

// The Linux console sizes its cursor with \E[?Nc instead of DECSCUSR; its
// normal-cursor sequence is how to tell.
bool HasLinuxCursorSizes();

}  // namespace numbra
