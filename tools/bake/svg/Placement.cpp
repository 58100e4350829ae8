/*
 * Works out the matrices that put elements and their contents in place. placementOf multiplies the
 * steps of a transform; viewportOf gives the window of an element and the mapping of its viewBox
 * into it.
 */
#include "tools/bake/svg/Placement.h"

#include <algorithm>
#include <numbers>
#include <optional>

#include "tools/bake/base/Words.h"

namespace tarrow::bake {
namespace {

std::optional<Matrix> transformStep(std::string_view name, const std::vector<double>& n) {
  const size_t count = n.size();
  // n[0] is read just below, so a step without numbers must end here. An empty result makes
  // placementOf reject the attribute.
  if (count == 0) return std::nullopt;
  const double angle = n[0] * std::numbers::pi / 180;
  if (name == "matrix" && count == 6) return Matrix{n[0], n[1], n[2], n[3], n[4], n[5]};
  if (name == "translate" && count <= 2) return Matrix::translation(n[0], count == 2 ? n[1] : 0);
  // With a single number, n.back() is n[0] again, so both axes scale alike.
  if (name == "scale" && count <= 2) return Matrix::scaling(n[0], n.back());
  if (name == "skewX" && count == 1) return Matrix{.c = std::tan(angle)};
  if (name == "skewY" && count == 1) return Matrix{.b = std::tan(angle)};
  if (name == "rotate" && (count == 1 || count == 3)) {
    const Matrix turn{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)};
    if (count == 1) return turn;
    return Matrix::translation(n[1], n[2]) * turn * Matrix::translation(-n[1], -n[2]);
  }
  return std::nullopt;
}

// How far along the spare room `preserveAspectRatio` puts the content on one axis.
double alignment(std::string_view rule, const std::string& axis) {
  if (rule.find(axis + "Min") != rule.npos) return 0;
  return rule.find(axis + "Max") != rule.npos ? 1 : 0.5;
}

}  // namespace

Matrix placementOf(const Element& element) {
  Matrix matrix;
  for (std::string_view call : split(trimmed(element.get("transform")), ")")) {
    const size_t open = call.find('(');
    const auto numbers = parseNumbers(call.substr(open + 1));
    const auto step =
        numbers ? transformStep(trimmed(call.substr(0, open), " \t\r\n,"), *numbers) : std::nullopt;
    if (!step) element.reject("transform", "malformed");
    // The rightmost step acts first: "translate(10) scale(2)" takes x = 3 to 6 and then to 16.
    matrix = matrix * *step;
  }
  if (element.tag != "use") return matrix;
  // The offset lies inside the transform, so x = 5 under scale(2) moves the content by 10.
  return matrix * Matrix::translation(element.number("x"), element.number("y"));
}

Viewport viewportOf(const Element& element, const Element* user) {
  const auto size = [&](const char* name, double fallback) {
    return user && user->has(name) ? user->number(name) : element.number(name, fallback);
  };
  const Box box = Box::sized(element.number("x"), element.number("y"),
                             size("width", kStage.width()), size("height", kStage.height()));
  if (box.empty()) element.fail("the width and height must be positive");
  if (!element.has("viewBox")) return {box, Matrix::translation(box.left, box.top)};

  const Box view = element.box("viewBox");
  const std::string_view rule = element.get("preserveAspectRatio");
  if (rule == "none") return {box, Matrix::mapping(view, box)};
  const double across = box.width() / view.width(), down = box.height() / view.height();
  // A viewBox of 100 by 50 in a box of 200 by 200 gives 2 across and 4 down. Fitting takes 2,
  // which leaves 100 units of height, so centred content starts 50 down; slice takes 4, and
  // centred content starts 100 left of the box.
  const double scale = rule.ends_with("slice") ? std::max(across, down) : std::min(across, down);
  const double width = view.width() * scale, height = view.height() * scale;
  const Box fitted =
      Box::sized(box.left + (box.width() - width) * alignment(rule, "x"),
                 box.top + (box.height() - height) * alignment(rule, "Y"), width, height);
  return {box, Matrix::mapping(view, fitted)};
}

}  // namespace tarrow::bake
