#pragma once

#include <string>

#include "tools/bake/pictures/Plan.h"
#include "tools/bake/pictures/TouchGrid.h"

namespace tarrow::bake {

// A baked picture, trimmed to what is painted.
struct Picture {
  Box box;  // in its clip's coordinates
  int width = 0, height = 0;
  bool opaque = false;
  TouchGrid touch;
  std::string webp;  // empty if nothing is painted
};

Picture bakePicture(const Plan& plan);

}  // namespace tarrow::bake
