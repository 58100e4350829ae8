#pragma once

#include <cstddef>
#include <functional>

namespace tarrow::bake {

// Runs `work(0)` to `work(count - 1)` on `jobs` threads. The first exception stops the rest and is
// thrown again here.
void inParallel(size_t count, int jobs, const std::function<void(size_t)>& work);

}  // namespace tarrow::bake
