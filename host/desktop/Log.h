/*
 * Sends messages to standard error, each marked with the program's name.
 */
#pragma once

#include <iostream>
#include <string_view>

namespace tarrow {

inline void logLine(std::string_view line) { std::cerr << "tarrow: " << line << '\n'; }

}  // namespace tarrow
