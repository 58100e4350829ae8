#pragma once

#include <memory>

#include "host/desktop/Window.h"
#include "host/native/Bitmap.h"
#include "host/native/Damage.h"

namespace tarrow {

// A way of getting the painted canvas into the window.
class Presenter {
 public:
  // The way that suits this window best.
  static std::unique_ptr<Presenter> forWindow(Window& window);
  virtual ~Presenter() = default;

  // The canvas that the window needs at its present size.
  virtual PixelBox canvasBox() const = 0;
  virtual void present(const Bitmap& canvas, const Damage& damage) = 0;
};

}  // namespace tarrow
