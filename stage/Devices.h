#pragma once

#include <optional>
#include <string>

// What the game asks of the machine it runs on; each host supplies its own. Touches, tilt, the
// back key and activation travel the other way, through Stage.

namespace tarrow {

class Sound {
 public:
  virtual ~Sound() = default;
  // Plays the pack's sound of that name from its beginning, without end.
  virtual void loop(const std::string& name) = 0;
  virtual void stopAll() = 0;
};

// Named texts that outlast the run.
class Storage {
 public:
  virtual ~Storage() = default;
  virtual std::optional<std::string> read(const std::string& name) = 0;
  // Replaces the text wholly or not at all; false if the device refused.
  [[nodiscard]] virtual bool write(const std::string& name, const std::string& text) = 0;
  // Moves a damaged text to where no write reaches it; false if the device refused.
  [[nodiscard]] virtual bool setAside(const std::string& name) = 0;
};

class Links {
 public:
  virtual ~Links() = default;
  // Opens a web address in the browser. One without a scheme names a page shipped with the game.
  virtual void open(const std::string& address) = 0;
};

class App {
 public:
  virtual ~App() = default;
  virtual void keepAwake() = 0;
  virtual void fillScreen() = 0;
  virtual void exit() = 0;
  // How much of the game has loaded, 0 to 1.
  virtual double loaded() const = 0;
  // A line for the developer; the player never sees it.
  virtual void log(const std::string& line) = 0;
  // Code and assets disagree. Tests fail on it; in a player's hands the game goes on.
  virtual void fault(const std::string& what) { log(what); }
};

class Ads {
 public:
  virtual ~Ads() = default;
  virtual void showBanner(const std::string& unit) = 0;
  virtual void loadFullScreen(const std::string& unit) = 0;
  virtual bool fullScreenLoaded() const = 0;
  virtual void showFullScreen() = 0;
};

struct Devices {
  Sound& sound;
  Storage& storage;
  Links& links;
  App& app;
};

}  // namespace tarrow
