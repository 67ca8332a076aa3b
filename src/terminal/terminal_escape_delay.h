// How long ncurses waits after an Esc for the rest of a key's sequence.
//
// $ESCDELAY may set it, but only within bounds: a signal cannot be acted on
// inside ncurses' own wait, so a wait of minutes (or a negative one, which
// ncurses takes as forever) would let a lone ESC [ hold off the end.
#pragma once

namespace numbra {

// The game's own wait: ncurses' default of a second makes Esc feel dead.
inline constexpr int DefaultEscapeDelayMs = 50;
inline constexpr int LongestEscapeDelayMs = 1000;

// The wait $ESCDELAY asks for (whole milliseconds, 0 to 1000), else the
// game's own; nullptr when it is not set.
int EscapeDelayFrom(const char* value);

}  // namespace numbra
