#pragma once

#include <string_view>

#include "tools/play/Arguments.h"
#include "tools/play/Player.h"

namespace tarrow::play {

// A command that looks at the game to choose its gestures, and so lets time pass as it needs.
using ScriptCommand = void (*)(Player& player, Arguments& arguments);

// Null if there is none of that name.
ScriptCommand scriptCommand(std::string_view name);

}  // namespace tarrow::play
