#pragma once

#include <filesystem>
#include <utility>

#include "stage/Devices.h"

namespace tarrow {

// Opens links in the system's browser. The address is passed as an argument, never to a shell.
class Browser : public Links {
 public:
  explicit Browser(std::filesystem::path packFolder) : packFolder_(std::move(packFolder)) {}

  void open(const std::string& address) override;

 private:
  std::filesystem::path packFolder_;
};

}  // namespace tarrow
