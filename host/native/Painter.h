#pragma once

#include <filesystem>
#include <vector>

#include "host/native/Compositor.h"
#include "host/native/Damage.h"
#include "host/native/Pack.h"

namespace tarrow {

// Paints draw lists, stretched to a canvas in memory. It needs no window.
class Painter {
 public:
  // The pack must outlive the painter.
  Painter(const Pack& pack, int width, int height);

  // Paints what differs from the last list, and tells where. Throws if a picture is damaged.
  Damage paint(const DrawList& list);
  // Has these pictures decoded in the background, the most urgent first.
  void expect(std::vector<PictureId> pictures);

  const Bitmap& canvas() const { return canvas_; }
  // Throws std::runtime_error if the file cannot be written.
  void savePng(const std::filesystem::path& path) const;

 private:
  Bitmap canvas_;
  Matrix stageToCanvas_;
  PictureDecoder decoder_;
  PictureCache pictures_;
  Compositor compositor_;
  std::vector<Figure> shown_;
};

}  // namespace tarrow
