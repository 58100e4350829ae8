#pragma once

#include <string>

#include "stage/Clip.h"
#include "stage/Devices.h"

namespace tarrow {

// An ad service without a network: it lays the game's own artwork over the screen.
// An empty unit turns that ad off.
class HouseAds : public Ads {
 public:
  explicit HouseAds(Clip& screen) : screen_(screen) {}

  void showBanner(const std::string& unit) override;
  void loadFullScreen(const std::string& unit) override;
  bool fullScreenLoaded() const override { return loaded_; }
  // Uses up the loaded ad. Does nothing while one shows.
  void showFullScreen() override;

  bool fullScreenShows() const;

 private:
  Clip& screen_;
  bool loaded_ = false;
};

}  // namespace tarrow
