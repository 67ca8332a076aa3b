// What the program writes on its own to the terminal or its standard error,
// made safe: a control byte or a byte beyond ASCII from the environment ($TERM
// holding escape sequences, say) would otherwise act on the terminal, setting
// its title or clearing its screen.
#pragma once

#include <string>
#include <string_view>

namespace numbra {

// The text with every byte outside printable ASCII shown as \xNN and the
// backslash as \\, so that what is shown reads back unambiguously.
std::string VisibleText(std::string_view text);

}  // namespace numbra
