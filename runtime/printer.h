// LPT1: a text channel whose writes report failure instead of ending the program.
#pragma once

#include <string_view>

namespace PC {

// Write TEXT to the printer; false when the printer does not take it.
bool LPTWRITE(std::string_view text);

} // namespace PC
