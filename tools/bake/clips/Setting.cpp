/*
 * Updates the state that an element passes on to its content. Styles and effects are shared,
 * immutable objects: a change makes a new one, so copies of a setting held elsewhere keep what
 * they had. Effects and crops record `toStage` as it is at the call, so the element's placement
 * has to be applied before them.
 */
#include "tools/bake/clips/Setting.h"

#include "tools/bake/base/Words.h"

namespace tarrow::bake {
namespace {

bool isInherited(std::string_view name) {
  // These are prefixes: "fill" also covers fill-rule and fill-opacity.
  for (std::string_view family : {"fill", "stroke", "font", "marker", "color", "text-"}) {
    if (name.starts_with(family)) return true;
  }
  return isOneOf(name, {"clip-rule", "paint-order", "letter-spacing", "word-spacing", "direction",
                        "writing-mode", "shape-rendering", "xml:space"});
}

}  // namespace

void Setting::takeManner(const Element& element) {
  if (element.has("pointer-events")) touchable = element.get("pointer-events") != "none";
  // An inner element with "visible" shows itself again inside a hidden one.
  if (element.has("visibility")) hidden = element.get("visibility") != "visible";
  resolution = element.number("data-resolution", resolution);
  if (resolution <= 0) element.reject("data-resolution", "must be positive");
}

void Setting::takeStyle(const Element& element, MarkupWriter& writer) {
  Attributes properties;
  for (const auto& [name, value] : element.attributes) {
    // Leaving out "inherit" lets the outer value come in below.
    if (isInherited(name) && value.text != "inherit") properties.emplace(name, value);
  }
  if (properties.empty()) return;
  // The element's own values are already in place and insert() does not replace them, so they win
  // over the inherited ones.
  properties.insert(style->properties.begin(), style->properties.end());
  Markup markup = writer.write(properties);
  style = std::make_shared<Style>(std::move(properties), std::move(markup));
}

void Setting::takeEffects(const Element& element, MarkupWriter& writer, bool withOpacity) {
  Attributes properties;
  for (const auto& [name, value] : element.attributes) {
    if (isOneOf(name, {"filter", "mask", "clip-path", "mix-blend-mode"}) ||
        (withOpacity && name == "opacity")) {
      properties.emplace(name, value);
    }
  }
  if (properties.empty()) return;
  effects.push_back(std::make_shared<Effect>(writer.write(properties), toStage));
}

Box Setting::cropped(Box box) const {
  for (const auto& crop : crops) {
    // Goes from the crop's coordinates to the stage, and from there back to the present ones.
    box = box.intersected((toStage.inverse() * crop->placement).bounds(crop->box));
  }
  return box;
}

}  // namespace tarrow::bake
