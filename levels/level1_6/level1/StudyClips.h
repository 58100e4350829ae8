#pragma once

#include "levels/level1_6/level1/level1.h"

namespace tarrow::study {

// Gives the study the classes of its props and panel contents that have scripts of their own.
void defineStudyClips(level1& room);

}  // namespace tarrow::study
