#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "tools/bake/clips/Frames.h"
#include "tools/bake/clips/Timeline.h"
#include "tools/bake/pictures/Drawing.h"
#include "tools/bake/svg/MarkupWriter.h"

namespace tarrow::bake {

// The properties that an element hands down, as they are and as text.
struct Style {
  Attributes properties;
  Markup markup;
};

// A group's opacity, filter, mask and clip path, which every picture inside it repeats.
struct Effect {
  Markup markup;
  Matrix toStage;
};

// All that an element takes over from the elements around it.
struct Setting {
  Matrix toStage;
  std::shared_ptr<const Style> style = std::make_shared<Style>();
  std::vector<std::shared_ptr<const Effect>> effects;  // outermost first
  std::vector<std::shared_ptr<const Crop>> crops;      // placed on the stage
  double resolution = 1;
  bool touchable = true;
  bool hidden = false;

  Timeline* timeline = nullptr;  // of the enclosing clip
  Frames frames;
  std::optional<int> stillFrame;  // inside a still, the one frame of `timeline` that is drawn

  // Takes on the element's `pointer-events`, `data-resolution` and `visibility`.
  void takeManner(const Element& element);
  void takeStyle(const Element& element, MarkupWriter& writer);
  void takeEffects(const Element& element, MarkupWriter& writer, bool withOpacity);
  void cropTo(const Box& box) { crops.push_back(std::make_shared<Crop>(box, toStage)); }

  // What the crops leave of a box in the present coordinates.
  Box cropped(Box box) const;
};

}  // namespace tarrow::bake
