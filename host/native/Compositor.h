#pragma once

#include <span>

#include "host/native/Brush.h"
#include "host/native/Figure.h"
#include "host/native/PictureCache.h"
#include "host/native/RecentCache.h"

namespace tarrow {

// Paints figures, and remembers the texts and glows that it made lately.
class Compositor {
 public:
  Compositor(const Library& library, PictureCache& pictures)
      : library_(library), pictures_(pictures) {}

  // Replaces one area of the canvas with the figures on black.
  void repaint(Bitmap& canvas, const PixelBox& area, std::span<const Figure> figures);

 private:
  void paint(Bitmap& target, const PixelBox& place, const PixelBox& area,
             std::span<const Figure> figures);
  void paint(Brush& brush, const PlacedPicture& picture);
  void paint(Brush& brush, const DrawPicture& picture);
  void paint(Brush& brush, const PlacedText& text);
  void paint(Brush& brush, const DrawLine& line);
  void paint(Brush& brush, const GlowingShape& shape);

  const Library& library_;
  PictureCache& pictures_;
  RecentCache<Lettering, Bitmap> letterings_{96};
  RecentCache<GlowingShape, Bitmap> glows_{16};
};

}  // namespace tarrow
