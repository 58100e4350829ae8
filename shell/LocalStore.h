#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "stage/Devices.h"

namespace tarrow {

// Whole numbers and texts by key, kept between runs as one JSON object.
class LocalStore {
 public:
  using Value = std::variant<int, std::string>;

  // A stored text that is no JSON object is set aside, and the store starts empty.
  LocalStore(std::string name, Storage& storage, App& app);

  // Anything but a whole number from `least` to `most` counts as absent.
  std::optional<int> number(const std::string& key, int least, int most) const;
  void set(const std::string& key, Value value) { values_[key] = std::move(value); }
  // Writes to the device. A refusal is logged, and the values stay for the next flush.
  void flush();

 private:
  bool parse(const std::string& text);

  std::string name_;
  Storage& storage_;
  App& app_;
  std::map<std::string, Value> values_;
  bool damagedTextInPlace_ = false;  // it must be set aside before anything is written
};

}  // namespace tarrow
