/*
 * Reads an element's attributes as text, numbers or boxes, and throws an error that quotes the
 * attribute when its value does not fit.
 */
#include "tools/bake/svg/Element.h"

#include "tools/bake/base/Words.h"

namespace tarrow::bake {

std::string_view Element::get(std::string_view name) const {
  const auto found = attributes.find(name);
  return found == attributes.end() ? std::string_view() : found->second.text;
}

// An absent attribute reads as empty text, so asking for one or more numbers rejects it as well.
std::vector<double> Element::numbers(std::string_view name, size_t count) const {
  const auto parsed = parseNumbers(get(name));
  if (!parsed || parsed->size() != count) {
    reject(name,
           count == 1 ? "expected a number" : "expected " + std::to_string(count) + " numbers");
  }
  return *parsed;
}

// The fallback serves an absent attribute only; a malformed one is still rejected.
double Element::number(std::string_view name, double fallback) const {
  return has(name) ? numbers(name, 1)[0] : fallback;
}

Box Element::box(std::string_view name) const {
  const auto parts = numbers(name, 4);
  const Box result = Box::sized(parts[0], parts[1], parts[2], parts[3]);
  if (result.empty()) reject(name, "the width and height must be positive");
  return result;
}

std::string Element::content() const {
  std::string all = text;
  for (const Element& child : children) all += child.content();
  return all;
}

// A run of characters has an empty tag and so counts as drawn, which MarkupWriter relies on to
// write out text.
bool Element::isDrawnInPlace() const {
  return !isOneOf(tag, {"defs", "symbol", "linearGradient", "radialGradient", "pattern", "filter",
                        "clipPath", "mask", "marker", "style", "title", "desc", "metadata"});
}

bool Element::isContainer() const { return isOneOf(tag, {"g", "use", "svg", "symbol"}); }

void Element::reject(std::string_view attribute, const std::string& reason) const {
  fail(std::string(attribute) + "=" + inQuotes(get(attribute)) + ": " + reason);
}

}  // namespace tarrow::bake
