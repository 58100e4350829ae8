/*
 * Walks the clip tree below the exported "Main" symbol once for each language, lays out every
 * caption found in the text fields that show it, and checks its glyphs, overflow and size. The
 * walk hands the scale down from parent to child and notes each caption in one set that all
 * languages share. At the end that set must equal a list written out by hand, so a caption that
 * the walk never reaches fails the test too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "host/native/Pack.h"
#include "host/native/TextLayout.h"
#include "lang/Languages.h"

namespace tarrow {
namespace {

constexpr float kSmallestReadableSize = 16;  // on the stage
constexpr int kLevelCount = 9;

struct PlacedClip {
  std::string name;
  const Symbol* symbol;
  float scale;  // from the clip to the stage
};

std::vector<PlacedClip> childrenOf(const PlacedClip& clip) {
  std::vector<PlacedClip> children;
  for (const Layer& layer : clip.symbol->layers) {
    if (const auto* child = std::get_if<Layer::Instance>(&layer.content)) {
      // Scales multiply on the way down: a clip at 0.5 within one at 0.8 has 0.4. Without abs, a
      // clip flipped upside down would give a negative text size.
      children.push_back(
          {child->name, child->symbol, clip.scale * std::abs(child->placement.scaleY)});
    }
  }
  return children;
}

// The keys that a clip of this class asks for, without their "IDS_TR_" and "=".
std::vector<std::string> keysOf(const std::string& className) {
  // "Label:PLAY" gives "PLAY". A class that matches none of these cases gives an empty list, and
  // its clip is then only searched for children.
  if (className.starts_with("Label:")) return {className.substr(className.find(':') + 1)};
  if (className == "SoundToggle") return {"SOUND_OFF", "SOUND_ON"};
  std::vector<std::string> keys;
  if (className == "LevelCompleteLabel") {
    for (int n = 1; n <= kLevelCount; ++n) keys.push_back("LEVELCOM_" + std::to_string(n));
  }
  return keys;
}

// Every key that the game asks for, and every clip that shows a language's name.
std::set<std::string> allCaptions() {
  std::set<std::string> captions = {
      "PLAY",           "Title",         "LEVEL_SELECT", "COMING_SOON", "5_LEVEL",     "8_LEVEL",
      "STAGE_5",        "STAGE_6",       "OPTION",       "MENU",        "WALKTHROUGH", "SOUND_OFF",
      "SOUND_ON",       "ARE_YOU_SURE",  "YES",          "NO",          "LEVEL_SCORE", "NEXT",
      "CONGRATULATION", "OVER_ALL_TIME", "GAME_SCORE",   "MORE_GAMES",  "REPLAY",      "combobox"};
  for (int n = 1; n <= 12; ++n) captions.insert("LEVEL_" + std::to_string(n));
  for (int n = 1; n <= kLevelCount; ++n) captions.insert("LEVELCOM_" + std::to_string(n));
  for (int n = 1; n <= kLanguageCount; ++n) captions.insert("lb" + std::to_string(n));
  return captions;
}

void expectReadable(const PlacedClip& clip, const std::string& text) {
  SCOPED_TRACE('"' + text + '"');
  EXPECT_NE(text, "");
  int fields = 0;
  for (const PlacedClip& field : childrenOf(clip)) {
    // The second condition also guards the dereference of textStyle below.
    if (field.name != "txt" || !field.symbol->textStyle) continue;
    ++fields;
    const TextFit fit = fitText(text, *field.symbol->textStyle);
    EXPECT_EQ(fit.missingGlyphs, 0);
    EXPECT_FALSE(fit.overflows);
    // The fitted size is in the field's own units. A size of 20 in a field at scale 0.75 is 15 on
    // the stage, which is too small.
    EXPECT_GE(fit.size * field.scale, kSmallestReadableSize);
  }
  // Without this count, a clip that has no such field would pass with nothing checked.
  EXPECT_GT(fields, 0) << "no text field txt";
}

// Lays out all that `clip` and the clips in it show in one language, and notes it in `met`.
void checkCaptions(const PlacedClip& clip, int number, std::set<std::string>& met) {
  for (const std::string& key : keysOf(clip.symbol->className)) {
    SCOPED_TRACE(key);
    expectReadable(clip, lookUp(language(number).table, "IDS_TR_" + key + "="));
    met.insert(key);
  }
  // On the pass for language 3 only "lb3" is checked here, while "combobox" is checked on every
  // pass.
  if (clip.name == "combobox" || clip.name == "lb" + std::to_string(number)) {
    SCOPED_TRACE(clip.name);
    expectReadable(clip, std::string(language(number).name));
    met.insert(clip.name);
  }
  for (const PlacedClip& child : childrenOf(clip)) checkCaptions(child, number, met);
}

TEST(Captions, AreReadableInEveryLanguage) {
  const Pack pack(TARROW_PACK_DIR);
  const Symbol* root = pack.library().exported("Main");
  ASSERT_NE(root, nullptr);

  std::set<std::string> met;
  for (int number = 1; number <= kLanguageCount; ++number) {
    SCOPED_TRACE(language(number).name);
    checkCaptions({"", root, 1}, number, met);
  }
  // The set is complete only after the last language, since each pass adds just its own "lb" clip.
  // Equality also catches a caption that is shown but not listed.
  EXPECT_EQ(met, allCaptions());
}

}  // namespace
}  // namespace tarrow
