#pragma once

#include <string>

#include "tools/bake/svg/Element.h"

namespace tarrow::bake {

struct TextField {
  Box box;
  double size = 16;
  int color = 0;  // 0xrrggbb
  std::string align = "left";
  bool bold = false;
  bool serif = false;
  std::string value;
};

// `style` is what the <text> has or inherits.
TextField readTextField(const Element& text, const Attributes& style);

}  // namespace tarrow::bake
