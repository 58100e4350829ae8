#pragma once

#include <map>
#include <string>
#include <vector>

#include "stage/Devices.h"

namespace tarrow::play {

// A machine without speaker, browser or window, which notes what the game asks of it.
struct HeadlessDevices : Sound, Links, App {
  bool music = false;
  bool exited = false;
  std::vector<std::string> links;
  std::vector<std::string> faults;

  void loop(const std::string&) override { music = true; }
  void stopAll() override { music = false; }
  void open(const std::string& address) override { links.push_back(address); }
  void keepAwake() override {}
  void fillScreen() override {}
  void exit() override { exited = true; }
  double loaded() const override { return 1; }
  void log(const std::string&) override {}
  void fault(const std::string& what) override { faults.push_back(what); }
};

// A store that lasts as long as the run.
class MemoryStorage : public Storage {
 public:
  std::optional<std::string> read(const std::string& name) override {
    const auto found = texts_.find(name);
    return found == texts_.end() ? std::nullopt : std::optional(found->second);
  }
  bool write(const std::string& name, const std::string& text) override {
    texts_[name] = text;
    return true;
  }
  bool setAside(const std::string& name) override { return texts_.erase(name) > 0; }

 private:
  std::map<std::string, std::string> texts_;
};

}  // namespace tarrow::play
