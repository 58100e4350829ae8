#pragma once

#include "levels/common/RoomClip.h"

namespace tarrow {

// A thing in the gallery or the den whose frames are its states.
template <class Level>
class Prop : public RoomClip<Level> {
 public:
  using RoomClip<Level>::RoomClip;

 protected:
  static constexpr Time kStep = 300ms;

  // On `frame`, a touch on `spot` sets `done` and leads to the next frame.
  void touchLeadsOn(int frame, const char* spot, bool& done) {
    this->onFrame(frame, [this, frame, spot, &done] {
      this->onPress(spot, [this, frame, &done] {
        done = true;
        this->show(frame + 1);
      });
    });
  }

  // A timed chain whose last frame leads to another scene.
  void stepToScene(int first, int last, const char* scene) {
    this->stepThrough(first, last, kStep);
    this->onFrame(last,
                  [this, scene] { this->after(kStep, [this, scene] { this->goTo(scene); }); });
  }
};

}  // namespace tarrow
