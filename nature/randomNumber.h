#pragma once

#include <vector>

#include "stage/Random.h"

namespace tarrow {

class randomNumber {
 public:
  // The integers a to b, each once, in random order. At each draw the first and the last of those
  // that remain are half as likely as the others; the puzzles' random starts follow that rule.
  static std::vector<int> generateRandom(int a, int b, Random& random);
};

}  // namespace tarrow
