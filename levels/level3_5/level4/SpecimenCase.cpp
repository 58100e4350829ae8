/*
 * Takes the specimens into their places and moves on to the prize card once all are in. The case
 * keeps no tally: the frame of each place is the record, read both by the test for a full case and
 * by the function that marks the icon.
 */
#include "levels/level3_5/level4/SpecimenCase.h"

#include <algorithm>

namespace tarrow::conservatory {
namespace {

struct Place {
  const char* spot;
  Item specimen;
  const char* mark;  // on the icon
};

// The last two marks are crossed, hits12 with r12 and hits13 with r11, so a mark cannot be worked
// out from its spot's number.
constexpr Place kPlaces[] = {
    {"hits2", Scallop, "r1"},  {"hits3", Dragonfly, "r2"},   {"hits4", PineCone, "r3"},
    {"hits5", Seahorse, "r4"}, {"hits6", Toadstool, "r5"},   {"hits7", Moth, "r6"},
    {"hits8", Feather, "r7"},  {"hits9", Snail, "r8"},       {"hits10", Beetle, "r9"},
    {"hits11", Egg, "r10"},    {"hits12", Butterfly, "r12"}, {"hits13", Starfish, "r11"},
};

constexpr int kFilled = 2;  // the frame of a place, and of its mark

bool isFilled(Clip& specimenCase, const Place& place) {
  const Clip* spot = specimenCase.find(place.spot);  // there is none while the lid is down
  return spot && spot->frame() == kFilled;
}

}  // namespace

SpecimenCase::SpecimenCase(level4& level) : RoomClip(level) {
  touchLeadsOn(1, "hitg");
  onFrame(2, [this] {
    for (const Place& place : kPlaces) {
      acceptItem(place.spot, place.specimen, [this, &place] { fill(child(place.spot)); });
    }
  });
  yields(3, progress().open11, {PrizeCard});
}

void SpecimenCase::fill(Clip& place) {
  // Must come before the test, which reads this frame; otherwise the last specimen would not
  // count.
  place.show(kFilled);
  const auto filled = [this](const Place& each) { return isFilled(*this, each); };
  if (!std::all_of(std::begin(kPlaces), std::end(kPlaces), filled)) return;
  room().host().interAdFun();
  show(3);
}

void markFilledPlaces(Clip& specimenCase, Clip& icon) {
  for (const Place& place : kPlaces) {
    if (isFilled(specimenCase, place)) icon.child(place.mark).show(kFilled);
  }
}

}  // namespace tarrow::conservatory
