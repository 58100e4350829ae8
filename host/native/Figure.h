#pragma once

#include <variant>
#include <vector>

#include "host/native/PictureDecoder.h"
#include "host/native/PixelBox.h"
#include "stage/DrawList.h"

namespace tarrow {

struct Figure;

// A picture whose bitmap is copied pixel for pixel.
struct PlacedPicture {
  PictureId picture;
  PixelBox place;
  float alpha;

  bool operator==(const PlacedPicture&) const = default;
};

// A text whose matrix shifts nothing, so that it looks alike wherever it is moved.
struct Lettering {
  std::string text;
  TextStyle style;
  Matrix matrix;

  PixelBox box() const;
  bool operator==(const Lettering&) const = default;
};

struct PlacedText {
  Lettering lettering;
  PixelBox place;
  float alpha;

  bool operator==(const PlacedText&) const = default;
};

struct GlowingShape {
  Glow glow;
  float scale;     // pixels to the stage unit
  PixelBox place;  // with the halo
  std::vector<Figure> parts;

  bool operator==(const GlowingShape&) const = default;
};

// One thing on the canvas. Matrices lead to the canvas's pixels. Equal figures paint equal pixels.
struct Figure {
  PixelBox bounds;      // it paints nothing outside, which is also how it is masked
  bool opaque = false;  // it hides all within its bounds
  std::variant<PlacedPicture, DrawPicture, PlacedText, DrawLine, GlowingShape> content;

  bool operator==(const Figure&) const = default;
};

// Whether the matrix neither turns, shears nor mirrors.
bool isUpright(const Matrix& m);

// What can be seen of a draw list, from back to front.
std::vector<Figure> figuresOf(const DrawList& list, const Matrix& stageToCanvas,
                              const PictureDecoder& decoder);

}  // namespace tarrow
