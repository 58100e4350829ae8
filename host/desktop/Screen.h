#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "host/desktop/Presenter.h"
#include "host/native/Painter.h"
#include "stage/Stage.h"

namespace tarrow {

// Keeps the window looking like the stage.
class Screen {
 public:
  Screen(const Pack& pack, Window& window);

  // Sends the window nothing if nothing has changed.
  void show(const Stage& stage);
  // The window has lost what it showed.
  void invalidate() { invalid_ = true; }

 private:
  void fitCanvasToWindow();

  const Pack& pack_;
  Window& window_;
  std::unique_ptr<Presenter> presenter_;
  std::optional<Painter> painter_;
  std::optional<std::uint64_t> foreseen_;  // the arrangement for which pictures are being decoded
  bool invalid_ = false;
};

}  // namespace tarrow
