/*
 * Declares the root clip, which owns the shell's parts and passes them references to one another
 * and to itself. The store feeds the results and the language box, and the music is shared by the
 * quit dialog and the level screen. Choices made inside a part come back through the callbacks
 * given to it here.
 */
#pragma once

#include "shell/Captions.h"
#include "shell/LanguageBox.h"
#include "shell/LevelScreen.h"
#include "shell/LevelStrip.h"
#include "shell/LocalStore.h"
#include "shell/Music.h"
#include "shell/QuitDialog.h"
#include "shell/Results.h"
#include "shell/Settings.h"
#include "shell/WebPages.h"
#include "stage/Clip.h"
#include "stage/Devices.h"

namespace tarrow {

// The root timeline: the splash screen, then a frame for each page, wired on every entry.
class Main : public Clip {
 public:
  Main(Devices devices, Ads& ads, settings::AdUnits adUnits);

  int level() const { return lev; }
  Room* bgClip() const { return levelScreen_.bgClip(); }

 private:
  void defineClasses();
  void startUp();

  void enterTitlePage();
  void enterLevelSelectPage();
  void enterLevelCompletePage();
  void enterOverallScorePage();
  void enterFinalPage();

  void levelSelected(int level);
  void showPickedLanguage();
  void setUpRateButton();
  void setUpMoreButton();
  void followFocus(bool follow);
  void interAdFun();

  App& app_;
  Ads& ads_;
  settings::AdUnits adUnits_;
  int lev = kLevelCount;  // the level being played, or played last

  // Order matters from here on: members are built from top to bottom, and `Results` reads the
  // store in its constructor, so `sharedObj` must stay above `results_`.
  LocalStore sharedObj;
  Results results_{sharedObj};
  Captions captions_;
  Music music_;
  WebPages web_;
  QuitDialog quitDialog_{*this, music_, app_};
  LanguageBox languageBox_{*this, captions_, sharedObj, [this] { showPickedLanguage(); }};
  LevelStrip levelStrip_{*this, [this](int level) { levelSelected(level); }};
  LevelScreen levelScreen_{*this, results_, music_, web_, [this] { interAdFun(); }};
};

}  // namespace tarrow
