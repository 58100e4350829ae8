/*
 * Turns a <text> element and its combined style into a text field. Font, weight and color come
 * from the style, while the position, size and words come from the element itself.
 */
#include "tools/bake/clips/TextField.h"

#include "tools/bake/base/Words.h"

namespace tarrow::bake {
namespace {

int readColor(const Element& styled) {
  if (!styled.has("fill")) return 0;
  std::string fill(styled.get("fill"));
  // Doubles the digits of the short form, so "#f80" becomes "#ff8800".
  if (fill.size() == 4) fill = {fill[0], fill[1], fill[1], fill[2], fill[2], fill[3], fill[3]};
  if (fill.size() != 7 || fill[0] != '#' ||
      fill.find_first_not_of("0123456789abcdefABCDEF", 1) != fill.npos) {
    styled.reject("fill", "a text field needs a plain #rrggbb");
  }
  return std::stoi(fill.substr(1), nullptr, 16);
}

std::string withSingleSpaces(const std::string& text) {
  std::string result;
  for (std::string_view word : split(text)) result.append(result.empty() ? "" : " ").append(word);
  return result;
}

}  // namespace

TextField readTextField(const Element& text, const Attributes& style) {
  if (!text.has("data-box")) text.fail("a text field needs data-box=\"w h\"");
  // A stand-alone element gives the combined style the usual number parsing, and errors that point
  // at the <text>.
  const Element styled{.attributes = style, .where = text.where};
  const std::string_view weight = styled.get("font-weight");
  const std::string_view family = styled.get("font-family");
  TextField field{.size = styled.number("font-size", 16),
                  .color = readColor(styled),
                  .bold = weight == "bold" || parseInteger(weight) >= 600,
                  .serif = family.find("erif") != family.npos && !family.ends_with("sans-serif"),
                  .value = withSingleSpaces(text.content())};

  const auto size = text.numbers("data-box", 2);
  // `x` is the anchor, not always the left edge. With x = 100 and a width of 80, "middle" starts
  // the box at 60 and "end" at 20.
  double left = text.number("x");
  if (styled.get("text-anchor") == "middle") {
    field.align = "center";
    left -= size[0] / 2;
  } else if (styled.get("text-anchor") == "end") {
    field.align = "right";
    left -= size[0];
  }
  // The box is centred on `y`: with y = 50 and a height of 20, its top is 40.
  field.box = Box::sized(left, text.number("y") - size[1] / 2, size[0], size[1]);
  return field;
}

}  // namespace tarrow::bake
