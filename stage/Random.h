#pragma once

#include <cstdint>
#include <random>

namespace tarrow {

// Chance that a seed repeats exactly, with any standard library.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}

  // Uniform in [0, 1).
  double fraction() { return static_cast<double>(engine_()) / 0x1p32; }

 private:
  std::mt19937 engine_;
};

}  // namespace tarrow
