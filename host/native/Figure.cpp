/*
 * Flattens a draw list into figures measured in canvas pixels. An Arranger visits the steps in
 * order and keeps two stacks, one of views narrowed by masks and one of glows still open. What it
 * adds is cut to the topmost view and goes to the innermost open glow, or else to the final list.
 * An end step pops its stack unasked, so it needs its begin step before it.
 */
#include "host/native/Figure.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/native/Halo.h"

namespace tarrow {
namespace {

// How far a picture's size may be from its bitmap's and still be copied unscaled.
constexpr float kSizeTolerance = 1.01F;

Rect grown(const Rect& rect, float by) {
  return {rect.x - by, rect.y - by, rect.w + 2 * by, rect.h + 2 * by};
}

// Takes a draw list step by step.
class Arranger {
 public:
  Arranger(const Matrix& stageToCanvas, const PictureDecoder& decoder)
      : stageToCanvas_(stageToCanvas), decoder_(decoder), views_{pixelsOf(kStageArea)} {}

  std::vector<Figure> finish() { return std::move(figures_); }

  void operator()(const DrawPicture& step) {
    const Picture& picture = decoder_.pack().library().pictures()[step.picture];
    const Matrix matrix = stageToCanvas_ * step.matrix;
    const Rect area = matrix.apply(picture.box);
    // A turned picture leaves the corners of its bounds bare, so it cannot count as opaque.
    if (!isUpright(matrix)) {
      return add({PixelBox::around(area), false, DrawPicture{step.picture, matrix, step.alpha}});
    }
    const bool opaque = picture.opaque && step.alpha >= 1;
    const PixelBox nearest = PixelBox::nearest(area);
    const PixelBox place = decoder_.boxOf(step.picture).shifted(nearest.left, nearest.top);
    // Against a place 100 pixels wide, an area of 101 is still copied, while one of 101.5 is
    // scaled.
    if (std::abs(area.w - static_cast<float>(place.width())) < kSizeTolerance &&
        std::abs(area.h - static_cast<float>(place.height())) < kSizeTolerance) {
      return add({place, opaque, PlacedPicture{step.picture, place, step.alpha}});
    }
    add({nearest, false, DrawPicture{step.picture, matrix, step.alpha}});
  }

  void operator()(const DrawText& step) {
    // The shift is taken out of the matrix and kept in the place, in whole pixels. The same text
    // elsewhere thus has an equal lettering, and its cached coverage serves again. The box must be
    // asked for only after that.
    Lettering lettering{step.text, step.style, stageToCanvas_ * step.matrix};
    const PixelBox origin = PixelBox::nearest(
        {std::exchange(lettering.matrix.tx, 0), std::exchange(lettering.matrix.ty, 0)});
    const PixelBox place = lettering.box().shifted(origin.left, origin.top);
    add({place, false, PlacedText{std::move(lettering), place, step.alpha}});
  }

  void operator()(const DrawLine& step) {
    const Matrix matrix = stageToCanvas_ * step.matrix;
    PixelBox bounds;
    for (const Point point : step.line.points) {
      // Half the width around each point also holds the round caps and joins; a further pixel is
      // left to spare.
      const Rect dot = grown({point.x, point.y}, step.line.width / 2);
      bounds = bounds.united(PixelBox::around(matrix.apply(dot)).grown(1));
    }
    add({bounds, false, DrawLine{step.line, matrix, step.alpha}});
  }

  void operator()(const BeginMask& step) {
    // Narrows the view already in force, so an inner mask cannot show more than the outer one.
    views_.push_back(views_.back().intersection(pixelsOf(step.area)));
  }

  void operator()(const EndMask&) { views_.pop_back(); }

  void operator()(const BeginGlow& step) {
    glows_.push_back({step.glow, (stageToCanvas_.a + stageToCanvas_.d) / 2});
  }

  void operator()(const EndGlow&) {
    GlowingShape shape = std::move(glows_.back());
    // Popped before the shape is added, which would otherwise become a part of itself. It goes to
    // the enclosing glow, if there is one.
    glows_.pop_back();
    if (shape.parts.empty()) return;
    for (const Figure& part : shape.parts) shape.place = shape.place.united(part.bounds);
    shape.place = shape.place.grown(haloReach(shape.glow, shape.scale));
    add({shape.place, false, std::move(shape)});
  }

 private:
  PixelBox pixelsOf(const Rect& area) const {
    return PixelBox::nearest(stageToCanvas_.apply(area));
  }

  void add(Figure figure) {
    figure.bounds = figure.bounds.intersection(views_.back());
    if (figure.bounds.empty()) return;
    std::vector<Figure>& beneath = glows_.empty() ? figures_ : glows_.back().parts;
    // Only figures wholly within the opaque one are dropped, and inside a glow only parts of that
    // glow. This comes before the new figure is added, which would otherwise erase itself.
    if (figure.opaque) {
      std::erase_if(beneath, [&](const Figure& f) { return figure.bounds.contains(f.bounds); });
    }
    beneath.push_back(std::move(figure));
  }

  // Has to stay declared before the views, whose first entry is worked out with it.
  const Matrix& stageToCanvas_;
  const PictureDecoder& decoder_;
  std::vector<PixelBox> views_;      // the canvas, then each open mask
  std::vector<GlowingShape> glows_;  // those still open
  std::vector<Figure> figures_;
};

}  // namespace

// The tolerance lets through what rounding leaves of a turn. A mirrored matrix fails by its
// negative a or d.
bool isUpright(const Matrix& m) {
  return m.a > 0 && m.d > 0 && std::abs(m.b) + std::abs(m.c) < 1e-5F;
}

// Accents and tails may stand out of the text's box.
PixelBox Lettering::box() const {
  return PixelBox::around(matrix.apply(grown(style.box, style.size / 2)));
}

std::vector<Figure> figuresOf(const DrawList& list, const Matrix& stageToCanvas,
                              const PictureDecoder& decoder) {
  Arranger arranger(stageToCanvas, decoder);
  for (const DrawStep& step : list) std::visit(arranger, step);
  return arranger.finish();
}

}  // namespace tarrow
