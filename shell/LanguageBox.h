#pragma once

#include "shell/Captions.h"
#include "shell/LocalStore.h"
#include "stage/Clip.h"

namespace tarrow {

// The title page's `combobox`, which shows the language, and `langbox`, the list of them all.
// The list is open while the pointer is over either.
class LanguageBox {
 public:
  // `picked` runs once `captions` speak the new language.
  LanguageBox(Clip& root, Captions& captions, LocalStore& store, Action picked)
      : root_(root), captions_(captions), store_(store), picked_(std::move(picked)) {}

  // Sets the box up, on every entry of the page.
  void startfunloc();

 private:
  void click_fun(Clip& row);
  void loadcook(Clip& row);

  Clip& root_;
  Captions& captions_;
  LocalStore& store_;
  Action picked_;
};

}  // namespace tarrow
