/*
 * Sets up the level as tables of scenes, item uses, panels and puzzles that share the flags in
 * progress. Items and puzzles set the flags, scenes use them to decide which spots still lead on,
 * and restoreScenery turns them into frames. Several steps rely on a change of scene: a solved
 * puzzle sets its flag and goes to a scene whose prop then appears in its new state.
 */
#include "levels/level7_8/level8/level8.h"

#include "levels/common/DialLock.h"
#include "levels/level7_8/LitCells.h"
#include "levels/level7_8/level8/DenClips.h"
#include "levels/level7_8/level8/lockclockpuz.h"
#include "levels/level7_8/level8/puzzlegdraw.h"
#include "levels/level7_8/level8/puzzlegswap.h"

namespace tarrow::den {

level8::level8(LevelHost& host) : UseTableRoom(host, 8, Record) {
  defineDenClips(*this);
  defineHolder("Sideboard", 2, {Bag});
  defineHolder("Safe", 2, {Coin});
  defineHolder("Jukebox", 3, {Ball});
  defineHolder("StarCabinet", 2, {Hammer});
  addScenes();
  addUseTable();
  addPanels();
  addPuzzles();
}

void level8::addScenes() {
  // The other scenes, such as s3 and s43, are entered from a close-up and lead back to it.
  mainView({"s1", "s2", "s4", "s5", "s8", "s10", "s12", "s13", "s17", "s21"});

  // The cup, the knitting, the vent and the star cabinet
  closeUp("s1", "bg1");
  closeUp("s5", "bg1", offering({Scissors}));
  closeUp("s2", "bg1", [this] { useSpot("hitobj2", progress.use2); });
  closeUp("s17", "bg1");

  // The sideboard and its dials
  closeUp("s4", "bg1", [this] { leadUntil("hita1", "s3", progress.opennumber); });
  closeUp("s3", "s4");

  // The television: its top, its controls, its picture and its wreck
  closeUp("s8", "bg1", [this] {
    leadUntil("hita5", "s43", progress.use3);
    offerIn(*this, {Record});
  });
  // The clip name tv is used in several scenes with different scripts. Here the aerial sends it to
  // frame 2, which leads back to s8; in s7 the knob sends it to 3, where it can be switched on.
  closeUp("s43", "s8", [this] { useSpot("hitobj3", progress.use3); });
  closeUp("s7", "s8", [this] { useSpot("hitobj4", progress.use4); });
  closeUp("s22", "s8", [this] { restore("tv", progress.ph4, 3); });
  closeUp("s19", "s8", [this] { restore("tv", progress.use7, 8); });

  // The safe and its needle
  closeUp("s10", "bg1", [this] { leadUntil("hita2", "s9", progress.openlock); });
  closeUp("s9", "s10");

  // The jukebox and its tiles
  closeUp("s12", "bg1", [this] { leadUntil("hita3", "s11", progress.openswap); });
  closeUp("s11", "s12", [this] { useSpot("hitobj5", progress.use5); });

  // The ball run and its buttons
  closeUp("s13", "bg1", [this] { useSpot("hitobj6", progress.use6); });
  closeUp("s14", "s13");

  // The door and its dials
  closeUp("s21", "bg1", [this] {
    leadUntil("hita4", "s20", progress.opendoor);
    // Frame 2 makes the door block input and end the level, so solving the dials in s20, which
    // leads here, needs no further touch.
    restore("escapeway", progress.opendoor, 2);
  });
  closeUp("s20", "s21");
}

void level8::addUseTable() {
  // Each row that blocks input relies on a later frame to free it: 14 for the bag, 26 for the
  // vent, 6 for the ball run and 9 for the broken television. The aerial's block ends in s8, on
  // the television's frame 2.
  setRows({
      // item, spot, flag, clip, frame, blocks input, hides
      {Scissors, 1, progress.use1, "panel1_mc.bags", 2, true, "panel1_mc.hitobj1"},
      {Screwdriver, 2, progress.use2, "scrowclue", 2, true, "hitobj2"},
      {Aerial, 3, progress.use3, "tv", 2, true, "hitobj3"},
      {Knob, 4, progress.use4, "tv", 3, false, "hitobj4"},
      {Coin, 5, progress.use5, "coincups", 2, false, "hitobj5"},
      {Ball, 6, progress.use6, "ballrun", 2, true, "hitobj6"},
      {Hammer, 7, progress.use7, "tv", 6, true, ""},
  });
}

void level8::addPanels() {
  // Frame 14 ends the chain that cuts the stitches, and is where the card and the knob are
  // offered.
  panels().add(
      {.number = 1, .item = Bag, .icon = {{&progress.use1, 14}}, .contents = {ButtonCard, Knob}});
  defineSpotHolder("BagPanel", 1, "hitobj1");

  addCluePanel({.number = 2, .item = ButtonCard}, "ButtonCard", "clues", progress.ph3);
  addCluePanel({.number = 3, .item = StarChart}, "StarChart", "cluesn", progress.ph5);
  addCluePanel({.number = 4, .item = Record}, "Record", "cluent", progress.ph10);
}

void level8::addPuzzles() {
  defineDialLock(*this, "puzzleg1", {"z", {6, 8, 4, 10}, {&progress.ph2}}, [this] {
    progress.opennumber = true;
    goTo("s4");
  });
  defineDialLock(*this, "puzzleg2", {"z", {5, 6, 9, 8}, {&progress.use7}}, [this] {
    progress.opendoor = true;
    goTo("s21");
  });
  // The cells must be touched in the order 1 to 9: with one counted only cell 2 is right, and
  // touching cell 3 instead puts all out and sets the count back to 0.
  const LitCells::Plan buttons{.cells = 9,
                               .needed = 9,
                               .isRight = [](int cell, int counted) { return cell == counted + 1; },
                               .clue = progress.ph3};
  defineClip<LitCells>(*this, "puzzlegmatch", buttons, [this] {
    progress.opencolor = true;
    bar().remove(ButtonCard);
    goTo("s13");
  });
  defineClass<lockclockpuz>("lockclockpuz", *this);
  defineClass<puzzlegswap>("puzzlegswap", *this);
  defineClass<puzzlegdraw>("puzzlegdraw", *this);
}

// A prop passes through each state that it has reached, so the last one that applies is shown.
void level8::restoreScenery() {
  restore("scrowcup", progress.ph1, 2);
  // Frame 26 has the screws out and waits for the touch that sets ph2; 27 offers the aerial.
  restore("scrowclue", progress.use2, progress.ph2 ? 27 : 26);
  restore("bagcups", progress.opennumber, 2);
  restore("puzzlock", progress.openlock, 2);
  restore("coincups", progress.use5, progress.openswap ? 3 : 2);
  restore("hammercups", progress.opendraw, 2);
  // Tied to two flags: ph5, set by a touch on the star chart, and opendraw, which also moves
  // hammercups on.
  showOnce("clllue", progress.ph5 && !progress.opendraw);

  // These calls must stay in rising order, as a later one overrides an earlier. With use3, use4
  // and ph4 set and the coin not taken, the set passes 2 and 3 and ends on 4; taking the coin
  // moves it to 5, where it accepts the hammer.
  restore("tv", progress.use3, 2);
  restore("tv", progress.use4, 3);
  restore("tv", progress.ph4, 4);
  restore("tv", taken(Coin), 5);
  restore("tv", progress.use7, 9);

  restore("ballrun", progress.use6, 6);
  // Frame 7 starts the ball's second run, which blocks input until frame 19 sets ph6 and offers
  // the star chart. Once ph6 is set the prop goes straight to 19, so the run is not played again.
  restore("ballrun", progress.opencolor, progress.ph6 ? 19 : 7);
}

}  // namespace tarrow::den
