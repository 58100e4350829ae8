#pragma once

#include <string>
#include <vector>

#include "tools/play/Player.h"

// The lines of JSON that answer commands.

namespace tarrow::play {

inline constexpr const char* kDone = R"({"ok":true})";

std::string errorAnswer(const std::string& error);
std::string stateAnswer(Player& player);
std::string foundAnswer(const std::vector<Clip*>& clips);

}  // namespace tarrow::play
