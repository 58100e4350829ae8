#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "stage/Geometry.h"

namespace tarrow {

using PictureId = int;        // an index into Library::pictures()
using Color = std::uint32_t;  // 0xRRGGBB

struct Glow {
  Color color = 0xFFFFFF;
  float alpha = 1;
  float blur = 4;      // the width of one blur pass, in stage units
  float strength = 4;  // multiplies the blurred outline
  int quality = 4;     // the number of blur passes
  bool inner = false;

  bool operator==(const Glow&) const = default;
};

struct TextStyle {
  enum class Align { Start, Center, End };

  Rect box;  // the text wraps and shrinks to fit it, and is centred in its height
  float size = 16;
  Color color = 0;
  Align align = Align::Start;
  bool bold = false;
  bool serif = false;
  std::string language;  // a BCP 47 tag, where the shapes of its letters depend on it

  bool operator==(const TextStyle&) const = default;
};

struct Line {
  std::vector<Point> points;
  float width = 1;
  Color color = 0;

  bool operator==(const Line&) const = default;
};

// Every matrix below leads from a clip's coordinates to the stage's.

struct DrawPicture {
  PictureId picture;  // fills its Picture::box
  Matrix matrix;
  float alpha;

  bool operator==(const DrawPicture&) const = default;
};

struct DrawText {
  std::string text;
  TextStyle style;
  Matrix matrix;
  float alpha;

  bool operator==(const DrawText&) const = default;
};

struct DrawLine {
  Line line;
  Matrix matrix;
  float alpha;

  bool operator==(const DrawLine&) const = default;
};

// Until the matching EndMask, only this part of the stage is painted.
struct BeginMask {
  Rect area;

  bool operator==(const BeginMask&) const = default;
};

struct EndMask {
  bool operator==(const EndMask&) const = default;
};

// What is drawn until the matching EndGlow glows as one shape.
struct BeginGlow {
  Glow glow;
  Rect area;  // the shape's box on the stage, without the glow

  bool operator==(const BeginGlow&) const = default;
};

struct EndGlow {
  bool operator==(const EndGlow&) const = default;
};

using DrawStep =
    std::variant<DrawPicture, DrawText, DrawLine, BeginMask, EndMask, BeginGlow, EndGlow>;

// The screen from back to front. Equal lists are equal screens, so a host paints only changes.
using DrawList = std::vector<DrawStep>;

}  // namespace tarrow
