// How the boathouse looks, given what has been done in it.

#include "levels/level2/level2.h"

namespace tarrow::boathouse {

void level2::restoreScenery() {
  child("nextBg").setVisible(scene() == "bg1");
  child("prevBg").setVisible(scene() == "bg2");

  const bool lit = progress.d3;
  restore("dark1", lit, 2);
  restore("dark2", lit, 2);
  hideOnce("bg1_hit6", lit);
  for (int number = 1; number <= 6; ++number) hideOnce("darkZs" + std::to_string(number), lit);

  // A closer view holds its props itself; a main view holds them in its room view.
  for (const char* view : {"", "dark1.", "dark2."}) restoreProps(view);
}

// `view` is a path prefix, empty or ending in a dot. Any one scene lacks many of these paths, so
// the helpers called here have to accept a missing clip.
void level2::restoreProps(const std::string& view) {
  restore(view + "table", progress.d2, 2);
  restore(view + "spiderShoe", progress.d8, 3);
  restore(view + "cupBoard.draw1", progress.d5, 2);
  // d9 counts only once d19 is set: frame 2 with the quilt folded, 3 with the cover rolled up too.
  restore(view + "bed", progress.d19, progress.d9 ? 3 : 2);
  restore(view + "bed.cotDeg", progress.d7, 2);
  restore(view + "cotDes1", progress.d7, 2);
  restore(view + "iceBox", progress.d10, 2);
  restore(view + "kettle", progress.d11, 2);
  restore(view + "clock", progress.d13, 2);
  restore(view + "toolBox", progress.d17, 2);
  // Odd frames are the rests between screws: two screws out give frame 5, and all four give 9,
  // where the Magnet is offered.
  restore(view + "radio", progress.radioScrewsOut > 0, 2 * progress.radioScrewsOut + 1);
  restore(view + "door", progress.dummyVar20, 3);
  restore(view + "brick", progress.d21, 3);
  // Frame 4, not 3: reaching 3 starts the timer that calls lightsOnFunc, which would move the
  // player to bg2 again.
  restore(view + "generator", progress.d3, 4);
  restore(view + "surfBoard", progress.d6, 7);
  hideOnce(view + "clock.pane", progress.d12);
  showOnce(view + "clock.paneDown", progress.d12);

  // Relies on the items from Wheel to LilacShard being consecutive, since each clip carries its
  // item's number.
  for (int item = Wheel; item <= LilacShard; ++item) {
    hideOnce(view + "mirrorPiece" + std::to_string(item), taken(item));
  }
  hideOnce(view + "kettleTable.stick", taken(Stick));
  hideOnce(view + "curtain", taken(Cloth));
  hideOnce(view + "guitar", taken(Guitar));
  for (const int hook : progress.bucketsTaken) hideOnce(view + "sand" + std::to_string(hook), true);

  int hole = 0;
  for (const Item screw : {TriangleScrew, SquareScrew, HexagonScrew}) {
    // Counted once per screw, outside the inner loop, so both prefixes get the same hole: triangle
    // 1, square 2, hexagon 3.
    ++hole;
    for (const char* prefix : {"screwPuz", "toolBox.toolBoxPuz.y"}) {
      if (Clip* head = find(view + prefix, hole)) head->setAlpha(progress.fitted.contains(screw));
    }
  }
}

// Takes the design as a parameter because the wheel's icon and its open panel each hold one.
void level2::showShards(Clip& design) {
  const auto& fitted = progress.fitted;
  design.child("glass1").setAlpha(fitted.contains(AquaShard));
  design.child("glass3").setAlpha(fitted.contains(BlueShard));
  design.child("glass4").setAlpha(fitted.contains(GreenShard));
  design.child("glass5").setAlpha(fitted.contains(LilacShard));
  design.child("sign").setAlpha(progress.wheelIsWhole());
}

}  // namespace tarrow::boathouse
