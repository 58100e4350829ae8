#include "shell/LanguageBox.h"

#include <string>

#include "lang/Languages.h"

namespace tarrow {
namespace {

void showLanguage(Clip& plate, int number) {
  plate.child("txt").setText(std::string(language(number).name));
  plate.child("flag").show(language(number).flagLabel);
}

}  // namespace

void LanguageBox::startfunloc() {
  Clip& combobox = root_.child("combobox");
  Clip& langbox = root_.child("langbox");
  showLanguage(combobox, captions_.strloc);
  langbox.hide();
  for (Clip* part : {&combobox, &langbox}) {
    part->on(Touch::Over, [&langbox] { langbox.reveal(); });
    part->on(Touch::Out, [&langbox] { langbox.hide(); });
  }
  // A press listener also makes the box a button, over which a mouse shows a hand.
  combobox.onPress([&langbox] { langbox.reveal(); });

  for (int number = 1; number <= kLanguageCount; ++number) {
    Clip& row = langbox.child("lb", number);
    showLanguage(row, number);
    row.onPress([this, &row] { click_fun(row); });
  }
}

void LanguageBox::click_fun(Clip& row) {
  captions_.strloc = row.number();
  showLanguage(root_.child("combobox"), captions_.strloc);
  picked_();
  loadcook(row);
  root_.child("langbox").hide();
}

// The pick is only recorded: every run starts in the first language.
void LanguageBox::loadcook(Clip& row) {
  store_.set("strloc", captions_.strloc);
  store_.set("loc1", row.child("txt").text());
  store_.set("loc2", row.child("flag").frame());
  store_.flush();
}

}  // namespace tarrow
