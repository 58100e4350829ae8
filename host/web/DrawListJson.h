#pragma once

#include <string>

#include "stage/DrawList.h"

namespace tarrow {

// The list as site/paint reads it: an array of steps, each with its `kind`. A mask or a glow is
// one step that holds its `parts`.
std::string toJson(const DrawList& list);

}  // namespace tarrow
