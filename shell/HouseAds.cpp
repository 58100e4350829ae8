#include "shell/HouseAds.h"

#include "stage/Stage.h"

namespace tarrow {
namespace {

constexpr std::string_view kBanner = "AdBanner";
constexpr std::string_view kCard = "AdCard";

}  // namespace

void HouseAds::showBanner(const std::string& unit) {
  if (!unit.empty()) screen_.add(kBanner);
}

void HouseAds::loadFullScreen(const std::string& unit) {
  if (unit.empty()) return;
  loaded_ = true;
  // Asked of the game's clip rather than the screen, it is decoded before the game's other pages.
  for (Clip* covered : screen_.children()) covered->anticipate(kCard);
}

void HouseAds::showFullScreen() {
  if (!loaded_ || fullScreenShows()) return;
  loaded_ = false;
  Clip& card = screen_.add(kCard);
  const auto close = [&card] { card.remove(); };
  card.onClick("close", close);
  card.on(Notice::BackKey, close);  // or it would cover the quit dialog

  // A touch under way belongs to the game until it ends.
  if (screen_.stage().pointer().isDown()) {
    card.setTouchable(false);
    card.followPointer(nullptr, [&card] { card.setTouchable(true); });
  }
}

bool HouseAds::fullScreenShows() const { return screen_.find(kCard) != nullptr; }

}  // namespace tarrow
