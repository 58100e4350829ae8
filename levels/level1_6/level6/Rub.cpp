#include "levels/level1_6/level6/Rub.h"

#include <memory>
#include <utility>

namespace tarrow::bedroom {

void onceRubbed(Clip& surface, int moves, Action rubbed) {
  // `cin` counts the moves of all strokes together.
  const Action moved = [cin = std::make_shared<int>(0), moves, rubbed = std::move(rubbed)] {
    if (++*cin == moves) rubbed();
  };
  surface.onPress([&surface, moved] { surface.on(Touch::Move, moved); });
  surface.on(Touch::Release, [&surface] { surface.on(Touch::Move, nullptr); });
}

}  // namespace tarrow::bedroom
