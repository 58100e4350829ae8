#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tools/bake/clips/Frames.h"
#include "tools/bake/clips/TextField.h"
#include "tools/bake/clips/Timeline.h"
#include "tools/bake/pictures/Drawing.h"

namespace tarrow::bake {

struct Symbol;

struct TouchArea {
  Box box;
};

struct Instance {
  std::string name;
  std::unique_ptr<Symbol> symbol;
  Matrix matrix;
  double alpha = 1;
  bool hidden = false;
  int start = 1;
  Location where;
};

struct Layer {
  Frames frames;
  std::variant<Drawing, TouchArea, Instance> content;
};

// What a clip is made of, before its pictures are baked.
struct Symbol {
  std::string className;
  Timeline timeline;
  std::optional<Box> mask;
  std::optional<TextField> text;
  std::vector<Layer> layers;  // back to front
};

}  // namespace tarrow::bake
