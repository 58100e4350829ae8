#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/base/AssetError.h"
#include "tools/bake/base/Geometry.h"

namespace tarrow::bake {

// The value of an attribute or of a style property, and where it was written: references in it are
// relative to that file.
struct Value {
  std::string text;
  Location where;
};

using Attributes = std::map<std::string, Value, std::less<>>;

// An SVG element whose class rules and `style` have been folded into its attributes.
struct Element {
  std::string tag;   // empty for a run of characters
  std::string text;  // the characters of such a run
  Attributes attributes;
  std::vector<Element> children;
  const Element* parent = nullptr;
  Location where;

  bool has(std::string_view name) const { return attributes.contains(name); }
  // Empty if the attribute is absent.
  std::string_view get(std::string_view name) const;
  std::vector<double> numbers(std::string_view name, size_t count) const;
  double number(std::string_view name, double fallback = 0) const;
  // An attribute of the form "x y width height".
  Box box(std::string_view name) const;
  // All the characters inside.
  std::string content() const;

  // False for what is only there to be referred to or read, such as gradients and titles.
  bool isDrawnInPlace() const;
  bool isContainer() const;

  [[noreturn]] void fail(const std::string& reason) const { throw AssetError(where, reason); }
  [[noreturn]] void reject(std::string_view attribute, const std::string& reason) const;
};

}  // namespace tarrow::bake
