#pragma once

#include <filesystem>
#include <utility>

#include "stage/Devices.h"

namespace tarrow {

// Keeps each text as NAME.json in one folder, which the first write makes.
class FileStorage : public Storage {
 public:
  explicit FileStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // A file that is there but cannot be read gives the empty text, so that it counts as damaged
  // and is set aside rather than replaced.
  std::optional<std::string> read(const std::string& name) override;
  bool write(const std::string& name, const std::string& text) override;
  // To NAME.damaged-N.json, with the lowest N that is free.
  bool setAside(const std::string& name) override;

 private:
  std::filesystem::path fileOf(const std::string& name) const { return folder_ / (name + ".json"); }

  std::filesystem::path folder_;
};

}  // namespace tarrow
