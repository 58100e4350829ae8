#pragma once

#include <array>
#include <string_view>

// Every web address and ad unit. The game is in no store yet, so the host is a reserved one.
namespace tarrow::settings {

inline constexpr std::string_view kStoreDetails = "https://store.example/store/apps/details?id=";
inline constexpr std::string_view kStoreDeveloper =
    "https://store.example/store/apps/developer?id=";

inline constexpr std::string_view kGameId = "example.tarrow.house";
inline constexpr std::string_view kDeveloperName = "Tarrow+Games";

// The store identifiers behind the more-games panel, from the top of its list.
inline constexpr std::array<std::string_view, 17> kOtherGameIds = {
    "example.tarrow.escape1",  "example.tarrow.escape2",  "example.tarrow.escape3",
    "example.tarrow.escape4",  "example.tarrow.escape5",  "example.tarrow.escape6",
    "example.tarrow.escape7",  "example.tarrow.escape8",  "example.tarrow.escape9",
    "example.tarrow.escape10", "example.tarrow.escape11", "example.tarrow.escape12",
    "example.tarrow.escape13", "example.tarrow.escape14", "example.tarrow.escape15",
    "example.tarrow.escape16", "example.tarrow.escape17",
};

// Pages shipped with the game, by level.
inline constexpr std::array<std::string_view, 9> kWalkthroughs = {
    "walkthrough/level1.html", "walkthrough/level2.html", "walkthrough/level3.html",
    "walkthrough/level4.html", "walkthrough/level5.html", "walkthrough/level6.html",
    "walkthrough/level7.html", "walkthrough/level8.html", "walkthrough/level9.html",
};

// An empty identifier turns that ad off.
struct AdUnits {
  std::string_view bannerID;
  std::string_view fullID;
};

inline constexpr AdUnits kAdUnits{.bannerID = "house/banner", .fullID = "house/full-screen"};

}  // namespace tarrow::settings
