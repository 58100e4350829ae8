/*
 * Works out which parts of a drawing show, which crops really cut them, and how many pixels the
 * result takes. Each part's extent is snapped to a pixel grid, narrowed by its crops and joined to
 * the region, which the grid's scale then turns into a width and height. The key is a digest of
 * what remains, so unseen parts and idle crops do not keep drawings apart.
 */
#include "tools/bake/pictures/Plan.h"

#include <algorithm>

#include "tools/bake/base/Words.h"

namespace tarrow::bake {
namespace {

// Takes a clip's coordinates to pixels. For an upright clip, whole pixels fall on those of the
// stage, so that neighbouring pictures meet without a seam.
Matrix pixelGrid(const Drawing& drawing) {
  const Matrix& toStage = drawing.toStage;
  const double density = kPixelsPerUnit * drawing.resolution;
  Matrix grid = Matrix::scaling(tidy(toStage.scaleX() * density), tidy(toStage.scaleY() * density));
  if (!toStage.upright()) return grid;
  // To the nearest quarter, so that a prop placed many times has few variants.
  const auto phase = [&](double offset, double direction) {
    // Just the fraction of a pixel counts: an offset of 7 units at a density of 1.5 is 10.5 pixels
    // and gives 0.5. A mirrored axis runs against the stage's, so its fraction changes sign.
    return std::fmod(std::round(offset * density * 4) / 4, 1) * (direction < 0 ? -1 : 1);
  };
  grid.e = phase(toStage.e, toStage.a);
  grid.f = phase(toStage.f, toStage.d);
  return grid;
}

Box snappedOutwards(const Box& box, const Matrix& grid) {
  const Box pixels = grid.bounds(box).grown(1, 1);
  return grid.inverse().bounds({std::floor(tidy(pixels.left)), std::floor(tidy(pixels.top)),
                                std::ceil(tidy(pixels.right)), std::ceil(tidy(pixels.bottom))});
}

// Forgives small rounding errors: 12.004 gives 12, but 12.02 gives 13. The limits keep a sliver at
// one pixel and the conversion to int within range.
int wholePixels(double length) { return int(std::clamp(std::ceil(length - 0.01), 1.0, 1e9)); }

}  // namespace

std::string Plan::key() const {
  // `where` stays out of the key, since it serves error messages and would keep equal art apart.
  std::string all = toText(region) + ' ' + toText(width) + ' ' + toText(height) + ' ' +
                    toText(resolution) + (touchable ? " touchable" : "");
  for (const Drawing::Part& part : parts) {
    all += '\n' + part.markup.text;
    for (const Crop& crop : part.crops) all += toText(crop.box) + toText(crop.placement);
  }
  return digest(all);
}

std::optional<Plan> planFor(const Drawing& drawing,
                            const std::function<Box(const Markup&)>& extentOf) {
  const Matrix grid = pixelGrid(drawing);
  Plan plan{
      .resolution = drawing.resolution, .touchable = drawing.touchable, .where = drawing.where};
  for (const Drawing::Part& part : drawing.parts) {
    const Box extent = extentOf(part.markup);
    if (extent.empty()) continue;
    Box seen = snappedOutwards(extent, grid);
    std::vector<Crop> cutting;
    for (const Crop& crop : part.crops) {
      // Tested against what the earlier crops have left, so a crop that cuts nothing more is
      // dropped.
      if (crop.contains(seen)) continue;
      cutting.push_back(crop);
      seen = seen.intersected(crop.bounds());
    }
    if (seen.empty()) continue;
    plan.parts.push_back({part.markup, std::move(cutting)});
    plan.region = plan.region.united(seen);
  }
  if (plan.parts.empty()) return std::nullopt;
  plan.width = wholePixels(plan.region.width() * grid.a);
  plan.height = wholePixels(plan.region.height() * grid.d);
  return plan;
}

}  // namespace tarrow::bake
