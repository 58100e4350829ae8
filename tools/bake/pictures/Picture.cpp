#include "tools/bake/pictures/Picture.h"

#include <algorithm>

#include "tools/bake/pictures/Opacity.h"
#include "tools/bake/pictures/Renderer.h"
#include "tools/bake/pictures/Webp.h"

namespace tarrow::bake {
namespace {

constexpr int kLongestSide = 8192;  // of a texture that graphics cards can be trusted with
constexpr double kProbeAbove = 4e6;
constexpr int kWidestMargin = 256;
constexpr double kUnitsPerTouchCell = 8;

Canvas renderParts(const Plan& plan, const Matrix& toPixels, int width, int height) {
  Canvas canvas(width, height);
  for (const Drawing::Part& part : plan.parts) render(part, toPixels, canvas);
  return canvas;
}

// The pixels worth rendering. Measuring knows nothing of clip paths and masks, so a suspiciously
// large region is first drawn coarsely to see how much of it is used.
PixelBox usedPixels(const Plan& plan, const Matrix& toPixels) {
  if (plan.pixels() < kProbeAbove) return {0, 0, plan.width, plan.height};
  const int step = std::max(4, std::max(plan.width, plan.height) / 2000);
  const Canvas probe = renderParts(plan, Matrix::scaling(1.0 / step, 1.0 / step) * toPixels,
                                   plan.width / step + 1, plan.height / step + 1);
  const PixelBox used = probe.paintedPart({0, 0, probe.width(), probe.height()});
  const int slack = 4 * step;
  const int left = std::max(0, used.x * step - slack), top = std::max(0, used.y * step - slack);
  return {left, top, std::min(plan.width, (used.x + used.width) * step + slack) - left,
          std::min(plan.height, (used.y + used.height) * step + slack) - top};
}

// A blur only sees what is on the canvas, so art that is cut needs room beyond the cut.
int marginFor(const Plan& plan, const Matrix& toPixels) {
  double spill = 0;
  for (const Drawing::Part& part : plan.parts) {
    if (!part.crops.empty()) spill = std::max(spill, part.markup.spill);
  }
  return int(std::min<double>(kWidestMargin, std::ceil(spill * std::max(toPixels.a, toPixels.d))));
}

// Very coarse art is enlarged on the screen, flaws and all, and small things are looked at closely.
// Both cost little.
float qualityFor(const Plan& plan, const Canvas& image) {
  if (plan.resolution < 0.75) return 94;
  return image.width() * image.height() < 200 * 200 ? 88 : 84;
}

}  // namespace

Picture bakePicture(const Plan& plan) {
  Matrix toPixels = Matrix::mapping(plan.region, Box::sized(0, 0, plan.width, plan.height));
  const PixelBox used = usedPixels(plan, toPixels);
  const int margin = marginFor(plan, toPixels);
  const PixelBox kept{margin, margin, std::min(used.width, kLongestSide),
                      std::min(used.height, kLongestSide)};
  toPixels = Matrix::mapping(used.box(), kept.box()) * toPixels;

  const Canvas canvas =
      renderParts(plan, toPixels, kept.width + 2 * margin, kept.height + 2 * margin);
  const PixelBox painted = canvas.paintedPart(kept);
  if (painted.width == 0) return {};
  const Canvas image = canvas.cutOut(painted);

  Picture picture{toPixels.inverse().bounds(painted.box()), image.width(), image.height(),
                  isOpaque(image)};
  if (plan.touchable) {
    picture.touch = touchGridOf(image, kUnitsPerTouchCell * kPixelsPerUnit * plan.resolution);
  }
  picture.webp = encodeWebp(image, qualityFor(plan, image), picture.opaque);
  return picture;
}

}  // namespace tarrow::bake
