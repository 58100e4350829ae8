#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "stage/Geometry.h"

namespace tarrow::play {

// A point on the stage, or the path of an instance.
using Place = std::variant<Point, std::string>;

// Reads words from left to right, and throws a Failure at one that is missing or of the wrong kind.
class Arguments {
 public:
  explicit Arguments(std::span<const std::string> words) : words_(words) {}

  bool empty() const { return words_.empty(); }
  // `what` names the word in a complaint.
  const std::string& word(std::string_view what);
  double number();
  int integer();
  std::uint32_t seed();
  Place place();
  // Takes the next word if it is this one.
  bool accept(std::string_view word);
  // Takes the words before `word`, and the word.
  Arguments upTo(std::string_view word);

  // These take all that is left.
  std::vector<int> integers();
  std::string rest();
  // Complains if anything is left.
  void end() const;

 private:
  std::span<const std::string> words_;
};

}  // namespace tarrow::play
