/*
 * Writes elements back as SVG text in which references name definitions by a digest of their
 * content. write hands attribute values to rewrite, which turns href and url() into ids through
 * refer; refer defines the target, which leads back to write. byElement_ remembers finished
 * elements and exposes cycles, while byId_ owns the definitions and merges equal ones.
 */
#include "tools/bake/svg/MarkupWriter.h"

#include <algorithm>

#include "tools/bake/base/Words.h"
#include "tools/bake/svg/Placement.h"

namespace tarrow::bake {
namespace {

std::string escaped(std::string_view text) {
  std::string result;
  for (char c : text) {
    switch (c) {
      case '&': result += "&amp;"; break;
      case '<': result += "&lt;"; break;
      case '>': result += "&gt;"; break;
      case '"': result += "&quot;"; break;
      default: result += c;
    }
  }
  return result;
}

// The id is left out so that equal elements give equal digests; define adds one of its own.
bool bearsOnPicture(std::string_view name) {
  if (name.find(':') != name.npos) return name == "xml:space";
  return !name.starts_with("data-") && !isOneOf(name, {"id", "xmlns", "pointer-events"});
}

bool worksOnlyAsStyle(std::string_view name) {
  return isOneOf(name, {"font", "marker", "mix-blend-mode", "isolation", "mask-type"});
}

// How far a filter primitive moves paint.
double spillOfPrimitive(const Element& element) {
  if (!element.tag.starts_with("fe")) return 0;
  const auto largest = [&](const char* name) {
    double most = 0;
    for (double number : parseNumbers(element.get(name)).value_or(std::vector<double>())) {
      most = std::max(most, std::abs(number));
    }
    return most;
  };
  // A blur has all but faded at three standard deviations. A drop shadow with stdDeviation 2, dx 3
  // and dy 4 spills 3 * 2 + 4 = 10.
  return 3 * largest("stdDeviation") + std::max(largest("dx"), largest("dy")) + largest("radius") +
         largest("scale");
}

}  // namespace

const Definition& MarkupWriter::define(const Element& element) {
  // The slot stays null while the element is being written, which is how refer notices a cycle.
  // The reference survives nested calls that add elements, as an unordered_map keeps its entries
  // in place.
  const Definition*& definition = byElement_[&element];
  if (!definition) definition = &define(element, element.attributes);
  return *definition;
}

const Definition& MarkupWriter::define(const Element& element, const Attributes& attributes) {
  Markup markup = write(element, attributes);
  // The digest has to be taken before the id goes in, as the id is made from it. The id is
  // inserted just behind the tag name.
  const std::string id = "d" + digest(markup.text);
  markup.text.insert(1 + element.tag.size(), " id=" + inQuotes(id));
  return byId_.try_emplace(id, id, std::move(markup)).first->second;
}

Markup MarkupWriter::write(const Attributes& attributes) {
  Markup markup;
  std::string style;
  for (const auto& [name, value] : attributes) {
    if (!bearsOnPicture(name)) continue;
    const std::string text = escaped(rewrite(name, value, markup));
    if (worksOnlyAsStyle(name)) {
      style += name + ':' + text + ';';
    } else {
      markup.text += ' ' + name + '=' + inQuotes(text);
    }
  }
  if (!style.empty()) markup.text += " style=" + inQuotes(style);
  return markup;
}

const Definition& MarkupWriter::refer(std::string_view reference, const Location& where,
                                      Markup& from) {
  const Element& target = sources_.resolve(reference, where);
  if (const auto found = byElement_.find(&target); found != byElement_.end() && !found->second) {
    throw AssetError(where, "reference cycle through " + inQuotes(reference));
  }
  const Definition& definition = define(target);
  from.needs.push_back(&definition);
  from.spill += definition.markup.spill;
  return definition;
}

std::string MarkupWriter::rewrite(std::string_view name, const Value& value, Markup& into) {
  std::string text = value.text;
  if (name == "href") return '#' + refer(text, value.where, into).id;
  for (size_t at = text.find("url("); at != text.npos; at = text.find("url(", at)) {
    at += 4;
    const size_t length = text.find(')', at) - at;
    // Resolved from where the value was written, which for a style rule may be another file than
    // the element's.
    const std::string reference(trimmed(text.substr(at, length), " '\""));
    text.replace(at, length, '#' + refer(reference, value.where, into).id);
  }
  return text;
}

Markup MarkupWriter::write(const Element& element, const Attributes& attributes) {
  if (element.tag.empty()) return {escaped(element.text)};
  Markup markup = write(attributes);
  markup.text = '<' + element.tag + markup.text + '>';
  double inside = 0;
  for (const Element& child : element.children) {
    if (!child.isDrawnInPlace()) continue;
    const Markup written = write(child, child.attributes);
    markup.append(written);
    // A filter's steps build on each other; a group's children lie side by side.
    inside = element.tag == "filter" ? inside + written.spill : std::max(inside, written.spill);
  }
  markup.text += "</" + element.tag + '>';
  markup.spill += inside + spillOfPrimitive(element);
  // Up to here the spill is in the element's own units: 10 under scale(2) becomes 20 for the
  // parent. With unequal scales the larger one is used, so that the spill is not underestimated.
  if (attributes.contains("transform")) {
    const Matrix placement = placementOf(element);
    markup.spill *= std::max(placement.scaleX(), placement.scaleY());
  }
  return markup;
}

}  // namespace tarrow::bake
