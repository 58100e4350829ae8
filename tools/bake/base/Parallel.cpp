/*
 * Shares indices out through one atomic counter, so each worker takes the next whenever it is
 * free.
 */
#include "tools/bake/base/Parallel.h"

#include <atomic>
#include <future>
#include <vector>

namespace tarrow::bake {

void inParallel(size_t count, int jobs, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  const auto takeTurns = [&] {
    try {
      for (size_t index = next++; index < count; index = next++) work(index);
    } catch (...) {
      // Leaves no index to take; calls already running still finish.
      next = count;
      throw;
    }
  };
  std::vector<std::future<void>> workers(jobs);
  for (auto& worker : workers) worker = std::async(std::launch::async, takeTurns);
  // Rethrows a worker's exception; the remaining futures then wait in their destructors, so no
  // thread outlives `work`.
  for (auto& worker : workers) worker.get();
}

}  // namespace tarrow::bake
