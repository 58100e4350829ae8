/*
 * Reads this process's memory use from Linux's /proc/self/status, word by word, and its processor
 * time from the C library's clock.
 */
#include "tools/bench/Process.h"

#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace tarrow::bench {
namespace {

double statusMegabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    // The kernel counts in units of 1024 bytes, the result in millions: 500000 there gives 512
    // here.
    if (double kibibytes = 0; word == key && status >> kibibytes) return kibibytes * 1024 / 1e6;
  }
  throw std::runtime_error("the process's status has no " + key);
}

}  // namespace

double residentMegabytes() { return statusMegabytes("VmRSS:"); }

double peakResidentMegabytes() { return statusMegabytes("VmHWM:"); }

std::chrono::duration<double> processorTime() {
  return std::chrono::duration<double>(static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
}

}  // namespace tarrow::bench
