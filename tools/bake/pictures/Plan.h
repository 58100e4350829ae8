#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/bake/pictures/Drawing.h"

namespace tarrow::bake {

// All that decides a picture's pixels, and nothing else: equal plans are baked once.
struct Plan {
  std::vector<Drawing::Part> parts;  // those that show, with the crops that cut them
  Box region;                        // in the clip's coordinates
  int width = 0, height = 0;         // of the region, in pixels
  double resolution = 1;
  bool touchable = true;
  Location where;

  double pixels() const { return double(width) * height; }
  std::string key() const;
};

// Nothing if no part of the drawing can be seen.
std::optional<Plan> planFor(const Drawing& drawing,
                            const std::function<Box(const Markup&)>& extentOf);

}  // namespace tarrow::bake
