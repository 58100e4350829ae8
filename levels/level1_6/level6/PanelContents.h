#pragma once

#include "levels/level1_6/level6/level6.h"

namespace tarrow::bedroom {

// Gives the bedroom the classes of the things that are worked inside its item panels.
void definePanelContents(level6& room);

}  // namespace tarrow::bedroom
