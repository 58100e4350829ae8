#pragma once

#include <chrono>

// What this process has used, as Linux counts it.

namespace tarrow::bench {

double residentMegabytes();
double peakResidentMegabytes();
// Of all its threads.
std::chrono::duration<double> processorTime();

}  // namespace tarrow::bench
