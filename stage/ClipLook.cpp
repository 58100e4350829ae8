// What a clip shows, where it lies and what a touch finds in it.

#include "stage/Clip.h"
#include "stage/Library.h"
#include "stage/Stage.h"

namespace tarrow {

// Asks each clip on the way up, so one hidden ancestor is enough to make the answer false.
bool Clip::shown() const { return onStage_ && visible_ && (!parent_ || parent_->shown()); }

void Clip::setTextFormat(float size, Color color) {
  if (!textStyle_) return reportFault("is no text field");
  textStyle_->size = size;
  textStyle_->color = color;
}

void Clip::setText(std::string text, std::string_view language) {
  if (!textStyle_) return reportFault("is no text field");
  text_ = std::move(text);
  // Called without a language, this clears the one set before.
  textStyle_->language = language;
}

Matrix Clip::toStage() const {
  // The clip's own placement applies first, then those around it from the inside out.
  return parent_ ? parent_->toStage() * placement_.matrix() : placement_.matrix();
}

Rect Clip::bounds() const { return boundsIn(toStage()); }

Point Clip::pointer() const { return toStage().inverse().apply(stage_->pointer().position()); }

// `matrix` leads from this clip's coordinates to those of the result. Hidden children are left
// out, but the clip's own visibility is not asked, so a hidden clip still has a box.
Rect Clip::boundsIn(const Matrix& matrix) const {
  Rect box = textStyle_ ? matrix.apply(textStyle_->box) : Rect{};
  for (const Layer& layer : symbol_->layers) {
    if (!layer.liesOn(frame_)) continue;
    if (const auto* art = std::get_if<Layer::Art>(&layer.content)) {
      box = box.united(matrix.apply(stage_->library().pictures()[art->picture].box));
    } else if (const auto* touch = std::get_if<Layer::TouchArea>(&layer.content)) {
      box = box.united(matrix.apply(touch->area));
    }
  }
  for (const auto& child : children_) {
    if (child && child->visible_) {
      box = box.united(child->boundsIn(matrix * child->placement_.matrix()));
    }
  }
  // The mask comes last, so it trims the children as well as the art.
  return symbol_->mask ? box.intersection(matrix.apply(*symbol_->mask)) : box;
}

Clip* Clip::touchedAt(Point point) {
  if (!visible_ || !touchable_) return nullptr;
  // The mask, the children and the layers all use the clip's own coordinates, so the point is
  // converted before any of them is asked.
  const Point local = placement_.matrix().inverse().apply(point);
  if (symbol_->mask && !symbol_->mask->contains(local)) return nullptr;

  // From the top down, so that the uppermost hit wins. Places beyond the layers hold clips from
  // add() and are never empty, as remove() erases them; so an empty place always has a layer at
  // the same index.
  for (std::size_t i = children_.size(); i-- > 0;) {
    if (children_[i]) {
      if (Clip* touched = children_[i]->touchedAt(local)) return touched;
      // A child that was missed lets the touch through to what lies below it.
      continue;
    }
    const Layer& layer = symbol_->layers[i];
    if (!layer.liesOn(frame_)) continue;
    if (const auto* art = std::get_if<Layer::Art>(&layer.content)) {
      if (stage_->library().pictures()[art->picture].stopsTouch(local)) return this;
    } else if (const auto* touch = std::get_if<Layer::TouchArea>(&layer.content)) {
      if (touch->area.contains(local)) return this;
    }
  }
  // The text box is asked last, after all children and layers.
  return textStyle_ && textStyle_->box.contains(local) ? this : nullptr;
}

}  // namespace tarrow
