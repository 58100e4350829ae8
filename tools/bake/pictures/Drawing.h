#pragma once

#include <vector>

#include "tools/bake/base/AssetError.h"
#include "tools/bake/base/Geometry.h"
#include "tools/bake/svg/Markup.h"

namespace tarrow::bake {

inline constexpr double kPixelsPerUnit = 1.5;

// A rectangle outside which nothing is seen.
struct Crop {
  Box box;
  Matrix placement;

  Box bounds() const { return placement.bounds(box); }
  bool contains(const Box& other) const { return box.contains(placement.inverse().bounds(other)); }
};

// The art that becomes one picture, in the coordinates of its clip.
struct Drawing {
  struct Part {
    Markup markup;
    std::vector<Crop> crops;
  };

  std::vector<Part> parts;  // back to front
  Matrix toStage;           // where the clip is placed
  double resolution = 1;
  bool touchable = true;
  Location where;
};

}  // namespace tarrow::bake
