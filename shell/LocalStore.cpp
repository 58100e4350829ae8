/*
 * Keeps values in memory, filled once from the device's JSON text and written back whole by
 * `flush`. Text that is no JSON object is set aside by the constructor. If that fails, `flush`
 * tries again before it writes, so the damaged text is not overwritten.
 */
#include "shell/LocalStore.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace tarrow {
namespace {

using Json = nlohmann::json;

// 3.0 passes and 3.5 does not. INT_MIN is refused too, since its magnitude is one above INT_MAX.
bool fitsInt(double number) {
  return number == std::trunc(number) && std::abs(number) <= std::numeric_limits<int>::max();
}

}  // namespace

LocalStore::LocalStore(std::string name, Storage& storage, App& app)
    : name_(std::move(name)), storage_(storage), app_(app) {
  const std::optional<std::string> text = storage_.read(name_);
  if (!text || parse(*text)) return;
  app_.log("the store " + name_ + " is damaged; starting empty");
  damagedTextInPlace_ = !storage_.setAside(name_);
}

bool LocalStore::parse(const std::string& text) {
  const Json object = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!object.is_object()) return false;
  // Values of other types are dropped here, and the next flush writes the object without them.
  for (const auto& [key, value] : object.items()) {
    if (value.is_string()) set(key, value.get<std::string>());
    if (value.is_number() && fitsInt(value.get<double>())) set(key, value.get<int>());
  }
  return true;
}

std::optional<int> LocalStore::number(const std::string& key, int least, int most) const {
  const auto found = values_.find(key);
  // A text under this key gives a null pointer, so it counts as absent.
  const int* number = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
  if (!number || *number < least || *number > most) return std::nullopt;
  return *number;
}

void LocalStore::flush() {
  Json object = Json::object();
  for (const auto& [key, value] : values_) {
    object[key] = std::visit([](const auto& held) { return Json(held); }, value);
  }
  if (damagedTextInPlace_) damagedTextInPlace_ = !storage_.setAside(name_);
  if (damagedTextInPlace_ || !storage_.write(name_, object.dump(2) + '\n')) {
    app_.log("the store " + name_ + " could not be written");
  }
}

}  // namespace tarrow
