#pragma once

#include <string>
#include <variant>
#include <vector>

#include "tools/bake/clips/Symbol.h"

namespace tarrow::bake {

// A change to the instances that a path names: the last of its dotted names is the instance, the
// others are among its ancestors in that order.
struct Change {
  enum class Kind { SetFrame, Hide, Show };

  Kind kind;
  std::string path;
  std::string frame;
};

// One thing on show.
struct Sight {
  std::variant<const Drawing*, const TouchArea*, const TextField*> what;
  Matrix toRoot;
  double alpha = 1;
  std::vector<Crop> masks;  // in the root's coordinates
  std::string owner;        // the nearest named instance
};

using Pose = std::vector<Sight>;  // back to front

// What a clip shows on each of these frames (numbers or labels). Throws if a frame does not exist
// or a change finds no instance.
std::vector<Pose> posesOf(const Symbol& root, const std::vector<std::string>& frames,
                          const std::vector<Change>& changes);

}  // namespace tarrow::bake
