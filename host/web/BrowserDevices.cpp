/*
 * Connects to the page's four device objects and passes stored texts between C++ and JavaScript.
 */
#include "host/web/BrowserDevices.h"

namespace tarrow {

BrowserDevices::BrowserDevices(const emscripten::val& devices)
    : sound_(devices["sound"]),
      storage_(devices["storage"]),
      links_(devices["links"]),
      app_(devices["app"]) {}

std::optional<std::string> BrowserDevices::read(const std::string& name) {
  const auto text = storage_.call<emscripten::val>("read", name);
  // Null means that nothing is stored; an empty string is passed on as a text.
  if (text.isNull()) return std::nullopt;
  return text.as<std::string>();
}

bool BrowserDevices::write(const std::string& name, const std::string& text) {
  return storage_.call<bool>("write", name, text);
}

}  // namespace tarrow
