/*
 * Parses SVG text with pugixml, copies it into a tree of Elements, then styles and indexes that
 * tree. The constructor's steps build on each other: convert makes the tree, collectStyles gathers
 * the style elements, and finish applies the rules, links parents and records ids and exports.
 * Errors carry a line number, which Lines works out from byte offsets.
 */
#include "tools/bake/svg/Document.h"

#include <algorithm>
#include <pugixml.hpp>

#include "tools/bake/base/Words.h"

namespace tarrow::bake {
namespace {

class Lines {
 public:
  Lines(const std::filesystem::path& file, std::string_view text) : file_(file) {
    for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) {
      ends_.push_back(std::ptrdiff_t(at));
    }
  }

  Location locate(std::ptrdiff_t offset) const {
    return {&file_, int(std::ranges::lower_bound(ends_, offset) - ends_.begin()) + 1};
  }

 private:
  const std::filesystem::path& file_;
  std::vector<std::ptrdiff_t> ends_;
};

bool isUnknownDataAttribute(std::string_view name) {
  return name.starts_with("data-") &&
         !isOneOf(name.substr(5), {"export", "name", "class", "labels", "frames", "length", "start",
                                   "still", "touch", "mask", "resolution", "box"});
}

Element convert(const pugi::xml_node& node, const Lines& lines) {
  Element element{
      .tag = node.name(), .text = node.value(), .where = lines.locate(node.offset_debug())};
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    std::string name = attribute.name();
    if (name == "xlink:href") name = "href";
    if (isUnknownDataAttribute(name)) element.fail("unknown attribute " + name);
    // pugixml lets a repeated attribute through, so it is caught here; xlink:href next to href
    // counts as a repeat too.
    if (!element.attributes.emplace(name, Value{attribute.value(), element.where}).second) {
      element.fail("malformed XML: " + name + " is given twice");
    }
  }
  const bool holdsText = isOneOf(element.tag, {"text", "tspan", "textPath", "style"});
  for (const pugi::xml_node& child : node.children()) {
    // Names with a prefix are a vector editor's own notes.
    const bool isForeign = std::string_view(child.name()).find(':') != std::string_view::npos;
    // Text is kept only inside the tags that hold it, so the indentation between shapes leaves no
    // children behind.
    if (child.type() == pugi::node_element ? !isForeign : holdsText) {
      element.children.push_back(convert(child, lines));
    }
  }
  return element;
}

}  // namespace

Document::Document(std::filesystem::path path, std::string_view xml) : path_(std::move(path)) {
  const Lines lines(path_, xml);
  pugi::xml_document parsed;
  // By default pugixml drops text made only of white space, but a space between two tspans shows.
  const auto result =
      parsed.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!result) {
    throw AssetError(lines.locate(result.offset),
                     std::string("malformed XML: ") + result.description());
  }
  root_ = convert(parsed.document_element(), lines);
  // All rules must be known before finish runs, as a style element may stand after the elements it
  // styles.
  collectStyles(root_);
  finish(root_);
}

const Element* Document::find(std::string_view id) const {
  const auto found = ids_.find(id);
  return found == ids_.end() ? nullptr : found->second;
}

void Document::collectStyles(const Element& element) {
  if (element.tag == "style") styles_.add(element.content(), element.where);
  for (const Element& child : element.children) collectStyles(child);
}

// Must wait until the tree sits in root_: pointers taken during convert would go stale as elements
// are moved into their parents.
void Document::finish(Element& element) {
  styles_.applyTo(element);
  if (element.has("id")) {
    const auto [first, isNew] = ids_.emplace(element.get("id"), &element);
    if (!isNew) element.reject("id", "already used at " + first->second->where.text());
  }
  if (element.has("data-export")) exports_.push_back(&element);
  for (Element& child : element.children) {
    child.parent = &element;
    finish(child);
  }
}

}  // namespace tarrow::bake
