/*
 * Fills captions when their clips reach a frame, in the language picked at that moment.
 */
#include "shell/Labels.h"

#include <string>

namespace tarrow {

void hdd(Clip& label, const Captions& captions, std::string_view name) {
  label.child("txt").setText(captions.getLanguage(name), language(captions.strloc).tag);
}

Label::Label(const Captions& captions) {
  // The captions are held by reference, so they must outlive the label.
  onFrame(1, [this, &captions] { hdd(*this, captions, classArgument()); });
}

LevelCompleteLabel::LevelCompleteLabel(const Captions& captions, int lev) {
  // For level 3 the name is LEVELCOM_3, which is looked up as "IDS_TR_LEVELCOM_3=".
  onFrame(1, [this, &captions, lev] { hdd(*this, captions, "LEVELCOM_" + std::to_string(lev)); });
}

SoundToggle::SoundToggle(const Captions& captions) {
  onFrame(MusicOn, [this, &captions] { hdd(*this, captions, "SOUND_OFF"); });
  onFrame(MusicOff, [this, &captions] { hdd(*this, captions, "SOUND_ON"); });
}

}  // namespace tarrow
