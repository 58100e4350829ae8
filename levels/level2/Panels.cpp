// The five items that can be looked at closely.

#include <algorithm>

#include "levels/level2/level2.h"

namespace tarrow::boathouse {

void level2::addPanels() {
  for (const Item item : {Wheel, Shoes, Bottle, Guitar, Bucket}) {
    panels().add({.number = item, .item = item, .closed = [this] { refreshPanelItems(); }});
  }
}

void level2::wirePanelParts() {
  onPress("panelMc1.glassDesign", [this] { hitObjFunc(); });
  useSpot(child("panelMc12.bottle"));

  const auto turnOver = [this](std::string_view path, bool& turned) {
    Clip& part = child(path);
    part.onClick([&part, &turned] {
      if (turned) return;
      turned = true;
      part.show(2);
    });
  };
  turnOver("panelMc8.shoes", progress.d4);
  turnOver("panelMc14.guitar", progress.d14);
  turnOver("panelMc19.fireBucket", progress.d18);
}

// A use spot in one panel may have changed another, so closing any brings all up to date.
void level2::refreshPanelItems() {
  if (!progress.fitted.empty()) {
    bar().icon(Wheel).show(2);
    showShards(bar().icon(Wheel).child("glassDesign"));
  }
  if (progress.d4) bar().icon(Shoes).show(2);
  if (progress.d12) bar().icon(Bottle).show(3);
  if (progress.d14) bar().icon(Guitar).child("guitar1").show(progress.d15 ? 6 : 2);

  if (progress.d20) return bar().icon(Bucket).child("fireBucket1").show(4);
  // The next bucket stands ready, and the magnet is back from the sand.
  progress.d18 = false;
  child("panelMc19.fireBucket").show(1);
  bar().icon(Magnet).reveal();
  showBuckets();
}

// One icon and one panel stand for all the buckets, so both show how far the search has come.
void level2::showBuckets() {
  Clip& panel = child("panelMc19");
  const int unsearched = progress.fireBuckCount;
  const int searched = static_cast<int>(progress.bucketsTaken.size()) - unsearched;
  const bool searchedOneInView = panel.child("fireBucket").frame() >= 3;
  bar().icon(Bucket).child("tally").show(std::max(unsearched, 1));
  panel.child("fullBuckets").show(1 + std::max(searchedOneInView ? unsearched : unsearched - 1, 0));
  panel.child("emptyBuckets").show(1 + (searchedOneInView ? searched - 1 : searched));
  if (Clip* junk = panel.find("fireBucket.junk")) junk->show(searched);
}

}  // namespace tarrow::boathouse
