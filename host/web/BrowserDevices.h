/*
 * Implements all four device interfaces in one object, each method forwarding to a JavaScript
 * object through Emscripten. Calls find their method by its name as a string, so a renamed one
 * fails only when it is called.
 */
#pragma once

#include <emscripten/val.h>

#include "stage/Devices.h"

namespace tarrow {

// Hands each of the game's requests to the page's device of the same name (see site/devices).
class BrowserDevices : Sound, Storage, Links, App {
 public:
  explicit BrowserDevices(const emscripten::val& devices);

  // The bases are private, so the conversion to them works only inside the class. All four entries
  // are this same object, which must outlive their use.
  Devices all() { return {*this, *this, *this, *this}; }

 private:
  void loop(const std::string& name) override { sound_.call<void>("loop", name); }
  void stopAll() override { sound_.call<void>("stopAll"); }

  std::optional<std::string> read(const std::string& name) override;
  bool write(const std::string& name, const std::string& text) override;
  // The page's method must give a boolean, which tells the caller whether it worked.
  bool setAside(const std::string& name) override { return storage_.call<bool>("setAside", name); }

  void open(const std::string& address) override { links_.call<void>("open", address); }

  void keepAwake() override { app_.call<void>("keepAwake"); }
  void fillScreen() override { app_.call<void>("fillScreen"); }
  void exit() override { app_.call<void>("exit"); }
  double loaded() const override { return app_.call<double>("loaded"); }
  void log(const std::string& line) override { app_.call<void>("log", line); }
  void fault(const std::string& what) override { app_.call<void>("fault", what); }

  emscripten::val sound_;
  emscripten::val storage_;
  emscripten::val links_;
  emscripten::val app_;
};

}  // namespace tarrow
