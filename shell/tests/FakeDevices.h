/*
 * Plays the parts of sound, storage, links and app in one object, so that tests can run the shell
 * without a machine. all() hands the same object out four times, and whatever the code under test
 * does through it ends up in plain fields that the test reads afterwards. The refuses flags make a
 * storage call fail and leave the fields as they were.
 */
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "stage/Devices.h"

namespace tarrow {

// A machine whose state a test can set and read. It holds one stored text.
struct FakeDevices : Sound, Storage, Links, App {
  Devices all() { return {*this, *this, *this, *this}; }
  // With nothing stored this gives an empty object. Damaged text makes the parser throw.
  nlohmann::json stored() const { return nlohmann::json::parse(file.value_or("{}")); }

  void loop(const std::string&) override { ++tunesPlaying; }
  void stopAll() override { tunesPlaying = 0; }

  std::optional<std::string> read(const std::string&) override { return file; }
  bool write(const std::string&, const std::string& text) override {
    if (!refusesWrites) file = text;
    return !refusesWrites;
  }
  bool setAside(const std::string&) override {
    // The exchange empties `file`, so the next read finds nothing stored.
    if (!refusesMoves) fileSetAside = std::exchange(file, std::nullopt);
    return !refusesMoves;
  }

  void open(const std::string& address) override { opened.push_back(address); }

  void keepAwake() override {}
  void fillScreen() override {}
  void exit() override {}
  double loaded() const override { return loadedShare; }
  void log(const std::string& line) override { logged.push_back(line); }
  void fault(const std::string& what) override { ADD_FAILURE() << what; }

  int tunesPlaying = 0;
  std::optional<std::string> file;
  std::optional<std::string> fileSetAside;
  bool refusesWrites = false;
  bool refusesMoves = false;
  std::vector<std::string> opened;
  double loadedShare = 1;
  std::vector<std::string> logged;
};

}  // namespace tarrow
