/*
 * Draws numbers one at a time from a shrinking pool until none is left.
 */
#include "nature/randomNumber.h"

#include <cmath>

namespace tarrow {

std::vector<int> randomNumber::generateRandom(int a, int b, Random& random) {
  std::vector<int> pool;
  for (int value = a; value <= b; ++value) pool.push_back(value);

  std::vector<int> order;
  while (!pool.empty()) {
    const auto last = static_cast<double>(pool.size() - 1);
    // With five left, last is 4: index 0 gets only products below 0.5, while index 1 gets those
    // from 0.5 up to 1.5.
    const auto drawn = pool.begin() + std::lround(random.fraction() * last);
    order.push_back(*drawn);
    pool.erase(drawn);
  }
  return order;
}

}  // namespace tarrow
