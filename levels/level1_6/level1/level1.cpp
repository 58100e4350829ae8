/*
 * Sets up the study's scenes, panels and use rules around one shared set of progress flags. On
 * entering a scene, restoreScenery first puts the props on the frames that the flags call for, and
 * then the scene's own script wires its touches. Those touches set flags directly or start a
 * prop's timed chain, which sets its flag at the end. A flag therefore has to be set before the
 * scene that depends on it is entered.
 */
#include "levels/level1_6/level1/level1.h"

#include "levels/common/DialLock.h"
#include "levels/common/OptionsArt.h"
#include "levels/level1_6/level1/StudyClips.h"

namespace tarrow::study {
namespace {

// What the back button leaves of the selection glow.
constexpr Glow glowvar{.color = 0xFFFFCC, .alpha = 2, .blur = 2, .strength = 2, .quality = 2};

RoomPlan studyPlan() {
  return {.level = 1,
          .items = 12,
          .backOnMainView = true,
          .bar = {.slots = 20, .nextBlocker = "", .prevBlocker = ""},
          .panels = {.open = {.x = 529.45F, .y = 353.9F}, .backdrop = "panel_mc"},
          .locks = {.deafFor = 300ms}};
}

}  // namespace

level1::level1(LevelHost& host) : Room(host, studyPlan()) {
  defineStudyClips(*this);
  defineClass<OptionsArt>("OptionsArt", *this);
  defineHolder("CupboardDoor", 2, {YellowBox});
  defineHolder("Envelope", 2, {SmallKey});
  addPanels();
  addCupboardLock();

  // This has to stay the first scene named, since that is where the level starts.
  mainView("pg1", [this] { enterMainView(); });
  closeUp("s1", "pg1", [this] { enterWardrobe(); });
  closeUp("s2", "pg1", [this] { enterCupboard(); });
  closeUp("s3", "pg1");  // the cupboard's dials
  closeUp("s4", "pg1", offering({Pencil}));
  closeUp("s5", "pg1", offering({Notepad}));
  closeUp("s6", "pg1", offering({Envelope}));
  closeUp("s7", "pg1", [this] { enterSpiderCorner(); });
  closeUp("s9", "pg1", [this] { enterViewFromStool(); });
  closeUp("s11", "pg1", [this] { enterBrokenStool(); });
  closeUp("s12", "pg1");  // the photo
  closeUp("s14", "pg1", [this] { enterDoor(); });
  // Reaching this scene through the finished door is what ends the level, after a short pause.
  closeUp("s19", "pg1", [this] { after(100ms, [this] { endLevel(); }); });
}

void level1::addPanels() {
  panels().add({.number = 1,
                .item = Envelope,
                .icon = {{&progress.ph1, 2}},
                .contents = {SmallKey},
                .open = Pose{.x = 636.95F, .y = 341.7F}});
  panels().add({.number = 2, .item = Notepad, .icon = {{&progress.ph2, 4}}});
  panels().add({.number = 3,
                .item = YellowBox,
                .icon = {{&progress.ph4, 2}},
                .contents = {Hammer, WardrobeHandle}});
}

void level1::addCupboardLock() {
  defineDialLock(*this, "puze1", {"s", {4, 4}, {&progress.ph2}}, [this] {
    // The flag comes before the move, so that the cupboard is entered with its door open and its
    // hot spot no longer leading to the dials.
    progress.ph3 = true;
    bar().remove(Notepad);
    goTo("s2");
  });
}

void level1::restoreScenery() {
  restore("cupboard", progress.ph3, 2);
  restore("cup_bg", progress.ph9, 2);
  restore("photo_mc", progress.ph6, 4);
  // Frame 2 is where the stool waits for the hammer and frame 5 is the end of its nailing. With
  // the slat in but no nails, ph8 alone gives 2; with ph7 as well it gives 5.
  restore("object10", progress.ph8, progress.ph7 ? 5 : 2);
  showOnce("hitch", taken(Stool));
  restore("hitch", progress.ph10, 2);
  // The close view needs frame 5, the end of the spider's chain, where the door key is offered.
  // Other views use frame 2.
  restore("spider", progress.ph5, scene() == "s7" ? 5 : 2);
  restore("esdoor.keyhole", progress.ph12, 2);
  restore("esdoor.handhole", progress.ph13, 2);
}

void level1::enterMainView() {
  panels().showBackdrop(false);
  child("name_mc").hide();
  child("invent_mc").hide();

  hotSpots("hit", {"s7", "s14", "s5", "s1", "s6", "s2", "s4", "s11", "s12"});
  // This must follow hotSpots, which has just wired the spot. The first way to the corner is over
  // the stool and through s9, which sets ph11.
  if (!progress.ph11) child("hit1").unwire();  // the spider's corner is out of reach
  // Once nailed, the stool is no longer looked at in s11 but picked up here, so its hot spot gives
  // way to the pick-up.
  if (progress.ph7) {
    child("hit8").hide();
    offer(child("object10"), Stool);
  }
  acceptItem(child("hitch"), Stool, [this] {
    progress.ph10 = true;
    child("hitch").show(2);
  });
}

void level1::enterWardrobe() {
  offerIn(*this, {Duster});
  acceptItem(
      child("handhold_mc"), WardrobeHandle,
      [this] {
        // The back button goes while the wardrobe swings open. The flag ph9 is not set here but by
        // the chain that frame 2 starts.
        backButton().hide();
        child("bigberow").show(2);
      },
      kAnyPressClearsGlow);
  if (progress.ph9) child("bigberow").show(4);
}

void level1::enterCupboard() {
  // The spot leads to the dials only until they are solved.
  leadUntil("hits2", "s3", progress.ph3);
  restore("door1", progress.ph3, 2);
}

void level1::enterSpiderCorner() {
  acceptItem(
      child("spider"), Duster,
      [this] {
        backButton().hide();
        child("spider").show(2);
      },
      kAnyPressClearsGlow);
}

void level1::enterViewFromStool() {
  onPress("hitspi", [this] {
    // From now on the main view's own hot spot leads to the spider's corner, without the climb.
    progress.ph11 = true;
    goTo("s7");
  });
  leadTo(child("hits13"), "s14");
}

void level1::enterBrokenStool() {
  child("photoframe").setVisible(progress.ph6);
  // The slat appears only after the photo is smashed. The offer has to come after this line,
  // because it hides a slat already taken, which this would show again.
  child("object8").setVisible(progress.ph6);
  offer(child("object8"), Slat);

  const auto showSlatFitted = [this] {
    child("st").hide();
    child("stool_mc").show(2);
  };
  acceptItem(
      child("st"), Slat,
      [=, this] {
        progress.ph8 = true;
        showSlatFitted();
      },
      kAnyPressClearsGlow);
  if (progress.ph8) showSlatFitted();
}

void level1::enterDoor() {
  // Wires one half of the door. The rule keeps references to the hole's clip and to a flag in
  // progress, not to locals, so they still hold when the touch comes.
  const auto socket = [this](std::string_view name, Item item, bool& filled) {
    Clip& hole = child(name);
    acceptItem(
        hole, item,
        [this, &hole, &filled] {
          filled = true;
          hole.show(2);
          opendrfunx();
        },
        kAnyPressClearsGlow);
    if (filled) hole.show(2);
  };
  socket("keyhole", DoorKey, progress.ph12);
  socket("handhole", DoorHandle, progress.ph13);
  leadTo(child("opendr"), "s19");
  // This covers a return to a door already complete, when no item is left to use that would bring
  // it up.
  opendrfunx();
}

// The door can be opened once it has both its key and its handle.
void level1::opendrfunx() {
  Clip& door = child("opendr");
  // With the key in but no handle, ph12 is true and ph13 false, so the way to s19 stays hidden.
  door.setVisible(progress.ph12 && progress.ph13);
  door.moveTo({437.5F, 331.05F});
}

void level1::iconTouched(int item) {
  // Unlike selected(), this is not cleared when the item is put down, so goBack can still find the
  // icon.
  dummyObjMc = item;
  Room::iconTouched(item);
}

// Here the back button also puts the selected item down.
void level1::goBack() {
  deselect();
  // The faint glow follows deselect, which would otherwise put it out. Zero means that no icon has
  // been touched yet.
  if (dummyObjMc != 0) bar().icon(dummyObjMc).setGlow(glowvar);
  Room::goBack();
}

}  // namespace tarrow::study
