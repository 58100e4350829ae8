/*
 * Slides the options panel in and out and keeps the level's clock in step with it. Opening pauses
 * the clock, closing resumes it, and leaving for another page stops it until a level starts it
 * anew.
 */
#include "shell/OptionsPanel.h"

#include "shell/Labels.h"
#include "shell/Pages.h"

namespace tarrow {
namespace {

constexpr Pose kOpen{.x = 600, .y = 350};
constexpr Pose kClosed{.x = 600, .y = -350};
constexpr Time kSlide = 500ms;

}  // namespace

void OptionsPanel::open() {
  root_.child("stopPanel").reveal();
  panel().tween(kOpen, kSlide);
  clock_.pause();
  showMusicChoice();

  panel().onClick("closeOp", [this] { closeOptionsPanel(); });
  panel().onClick("menuBtn", [this] { leaveFor(pages::kTitle); });
  panel().onClick("levelSelectBtn", [this] { leaveFor(pages::kLevelSelect); });
  // Unlike the other ways out, the walkthrough leaves the panel open and the clock paused.
  panel().onPress("walk_mc", openWalkthrough_);
  panel().onClick("sound", [this] { muteFunc(); });
}

void OptionsPanel::closeOptionsPanel() {
  clock_.resume();
  root_.child("stopPanel").hide();
  panel().tween(kClosed, kSlide);
}

void OptionsPanel::leaveFor(std::string_view page) {
  clock_.stop();  // it runs already if the panel is on its way out
  root_.show(page);
}

void OptionsPanel::muteFunc() {
  music_.toggle();
  showMusicChoice();
}

void OptionsPanel::showMusicChoice() {
  panel().child("sound").show(music_.switchedOff() ? SoundToggle::MusicOff : SoundToggle::MusicOn);
}

}  // namespace tarrow
