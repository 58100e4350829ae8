#include "host/native/Halo.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "host/native/Brush.h"

namespace tarrow {
namespace {

constexpr float kFinestDeviation = 1.5F;  // in stage units: a finer glow would not be noticed
constexpr float kTightening = 0.8F;       // keeps a strong glow close to its shape

// Repeated box blurs come to a bell curve, whose variance is the sum of theirs.
float deviationOf(const Glow& glow, float scale) {
  const float ofAllPasses = glow.blur * std::sqrt(static_cast<float>(glow.quality) / 12);
  return scale * std::max(kFinestDeviation, kTightening * ofAllPasses);
}

std::vector<float> bellCurve(float deviation, int reach) {
  std::vector<float> weights;
  for (int offset = -reach; offset <= reach; ++offset) {
    const float distance = static_cast<float>(offset) / deviation;
    weights.push_back(std::exp(-distance * distance / 2));
  }
  const float sum = std::accumulate(weights.begin(), weights.end(), 0.0F);
  for (float& weight : weights) weight /= sum;
  return weights;
}

// Blurs among values that lie `step` apart. Thanks to the clear margin, rows may run together.
std::vector<float> blurred(const std::vector<float>& values, const std::vector<float>& weights,
                           std::ptrdiff_t step) {
  std::vector<float> result(values.size());
  const std::ptrdiff_t count = std::ssize(values);
  std::ptrdiff_t offset = -(std::ssize(weights) / 2) * step;
  for (const float weight : weights) {
    const std::ptrdiff_t end = std::min(count, count - offset);
    for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(0, -offset); i < end; ++i) {
      result[i] += weight * values[i + offset];
    }
    offset += step;
  }
  return result;
}

std::vector<float> coverageOf(const Bitmap& shape) {
  const PixelBox box = shape.box();
  std::vector<float> coverage;
  coverage.reserve(static_cast<std::size_t>(box.width()) * box.height());
  for (int y = 0; y < box.bottom; ++y) {
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(shape.row(y));
    for (int x = 0; x < box.right; ++x)
      coverage.push_back(static_cast<float>(pixels[x] >> 24) / 255);
  }
  return coverage;
}

// Strength saturates gently: cutting it off at full opacity would draw a flat, hard band.
Bitmap lightOf(const std::vector<float>& nearness, const PixelBox& box, const Glow& glow) {
  Bitmap light(Bitmap::Format::Coverage, box.width(), box.height());
  auto next = nearness.begin();
  for (int y = 0; y < box.bottom; ++y) {
    std::generate_n(light.row(y), box.width(), [&] {
      const float exposure = glow.inner ? 1 - *next++ : *next++;
      return static_cast<std::uint8_t>(255 * (1 - std::exp(-glow.strength * exposure)) + 0.5F);
    });
  }
  light.noteChange();
  return light;
}

}  // namespace

int haloReach(const Glow& glow, float scale) {
  return static_cast<int>(std::ceil(3 * deviationOf(glow, scale)));
}

void addHalo(Bitmap& shape, const Glow& glow, float scale) {
  const std::vector<float> weights = bellCurve(deviationOf(glow, scale), haloReach(glow, scale));
  const std::vector<float> nearness =
      blurred(blurred(coverageOf(shape), weights, 1), weights, shape.width());
  Brush brush(shape);
  cairo_set_operator(brush, glow.inner ? CAIRO_OPERATOR_ATOP : CAIRO_OPERATOR_DEST_OVER);
  brush.setColor(glow.color, std::min(glow.alpha, 1.0F));
  cairo_mask_surface(brush, lightOf(nearness, shape.box(), glow).surface(), 0, 0);
}

}  // namespace tarrow
