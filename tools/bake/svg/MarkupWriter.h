#pragma once

#include <string>
#include <unordered_map>

#include "tools/bake/svg/Element.h"
#include "tools/bake/svg/Markup.h"
#include "tools/bake/svg/Sources.h"

namespace tarrow::bake {

// Turns elements back into SVG text for the renderer, and owns the definitions that text needs.
class MarkupWriter {
 public:
  explicit MarkupWriter(Sources& sources) : sources_(sources) {}

  const Definition& define(const Element& element);
  // The element as if it had only these attributes.
  const Definition& define(const Element& element, const Attributes& attributes);

  // ` name="value"` for each attribute that bears on the picture.
  Markup write(const Attributes& attributes);

 private:
  const Definition& refer(std::string_view reference, const Location& where, Markup& from);
  std::string rewrite(std::string_view name, const Value& value, Markup& into);
  Markup write(const Element& element, const Attributes& attributes);

  Sources& sources_;
  std::unordered_map<std::string, Definition> byId_;
  std::unordered_map<const Element*, const Definition*> byElement_;  // null while being written
};

}  // namespace tarrow::bake
