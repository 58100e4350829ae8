#pragma once

#include "stage/Clip.h"

namespace tarrow {

// A clip that a click ticks (frame 2) and unticks (frame 1), with its caption in `txt`.
class CheckBox : public Clip {
 public:
  CheckBox() {
    onClick([this] { show(ticked() ? 1 : 2); });
  }

  bool ticked() const { return frame() == 2; }
};

}  // namespace tarrow
