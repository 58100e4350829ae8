#pragma once

#include "tools/bake/base/Geometry.h"
#include "tools/bake/svg/Element.h"

namespace tarrow::bake {

// Where an element puts its origin: its `transform`, and a <use>'s `x` and `y`.
Matrix placementOf(const Element& element);

// The window that an <svg> or a <symbol> opens, and how its `viewBox` is fitted into that.
struct Viewport {
  Box box;
  Matrix content;
};

// `user` is the <use> that shows the element, if any; it may set the size.
Viewport viewportOf(const Element& element, const Element* user);

}  // namespace tarrow::bake
