#pragma once

#include <string_view>

#include "shell/Captions.h"
#include "stage/Clip.h"

namespace tarrow {

// Puts the text of that name, in the current language, into a label's `txt`.
void hdd(Clip& label, const Captions& captions, std::string_view name);

// A caption that its class names, as in "Label:PLAY". It keeps the language in which it appeared.
class Label : public Clip {
 public:
  explicit Label(const Captions& captions);
};

// The heading of the level complete page, which names level `lev`.
class LevelCompleteLabel : public Clip {
 public:
  LevelCompleteLabel(const Captions& captions, int lev);
};

// The options panel's music switch. Its caption says what a click would do.
class SoundToggle : public Clip {
 public:
  enum Frame { MusicOn = 1, MusicOff };

  explicit SoundToggle(const Captions& captions);
};

}  // namespace tarrow
