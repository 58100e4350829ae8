#pragma once

#include <filesystem>
#include <utility>

#include "stage/Devices.h"

namespace tarrow {

// Opens links in the system's browser. The address is passed as an argument, never to a shell.
// One without a scheme names a page in `pagesFolder`.
class Browser : public Links {
 public:
  explicit Browser(std::filesystem::path pagesFolder) : pagesFolder_(std::move(pagesFolder)) {}

  void open(const std::string& address) override;

 private:
  std::filesystem::path pagesFolder_;
};

}  // namespace tarrow
