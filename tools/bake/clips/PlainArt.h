#pragma once

#include <optional>
#include <unordered_map>

#include "tools/bake/svg/Sources.h"

namespace tarrow::bake {

// Knows which elements hold nothing but art, and so can go to the renderer whole.
class PlainArt {
 public:
  explicit PlainArt(Sources& sources) : sources_(sources) {}

  // Looks at everything inside, through every <use>, and refuses a cycle of them.
  bool fills(const Element& element);

 private:
  bool isPlain(const Element& element);

  Sources& sources_;
  std::unordered_map<const Element*, std::optional<bool>> known_;  // empty while being looked at
};

}  // namespace tarrow::bake
