/*
 * Builds the stage, the ads and the root clip as one unit, and answers the host by asking
 * whichever of them knows.
 */
#include "shell/Game.h"

#include "shell/HouseAds.h"
#include "shell/Main.h"
#include "shell/Settings.h"

namespace tarrow {

struct Game::Workings {
  Workings(const Library& library, Devices devices, Options options)
      : stage(library, devices.app, options.seed), ads(stage.screen()) {
    if (!library.exported("Main")) throw DamagedLibrary("the library lacks the clip Main");
    auto root = std::make_unique<Main>(devices, ads,
                                       options.ads ? settings::kAdUnits : settings::AdUnits{});
    // Taken before the move below, which leaves root null.
    main = root.get();
    stage.screen().add("Main", std::move(root));
  }

  // The order of these members matters: ads is built on the stage's screen, so the stage must be
  // constructed first and destroyed last.
  Stage stage;
  HouseAds ads;
  Main* main;  // the stage owns it
};

Game::Game(const Library& library, Devices devices, Options options)
    : workings_(std::make_unique<Workings>(library, devices, options)) {}

// Defaulted here because unique_ptr needs the complete Workings to delete it.
Game::~Game() = default;

Stage& Game::stage() { return workings_->stage; }

std::string_view Game::page() const { return workings_->main->label(); }

int Game::level() const { return workings_->main->level(); }

Room* Game::room() { return workings_->main->bgClip(); }

bool Game::fullScreenAdShows() const { return workings_->ads.fullScreenShows(); }

}  // namespace tarrow
