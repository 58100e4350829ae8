/*
 * Runs the garage: the constructor ties each scene to what is set up on entering it, and the use
 * table ties each numbered spot to its item and effect. Lasting results go into progress and the
 * record of taken items, and from these the scenery and the enter methods rebuild what a scene
 * shows. Tasks that can be left halfway, such as fishing up the axe head or cooling the key box,
 * are therefore steered by flags, and the same helper often serves both the moment of the deed and
 * a later return.
 */
#include "levels/level9/level9.h"

#include "levels/level9/CombinePanels.h"
#include "levels/level9/GarageClips.h"

namespace tarrow::garage {
namespace {

RoomPlan garagePlan() {
  return {.level = 9,
          .items = 13,
          .inputBlocker = "stopAction_mc",
          .bar = {.clip = "panel_mc", .slotPrefix = "ref"},
          .panels = {.closeButton = "close_btn",
                     .away = Pose{.x = 270, .y = 1000, .scale = 0.3F},
                     .slide = 500ms,
                     .closingDeselects = true,
                     .openWhileLeaving = true}};
}

}  // namespace

level9::level9(LevelHost& host) : Room(host, garagePlan()) {
  defineGarageClips(*this);
  addCombinePanels(*this);
  setUseTable(leaveObject(), {.miss = UsePolicy::Miss::Deselects});

  onFrame(1, [this] { goTo("Page1"); });
  mainView("Page1", [this] {
    hotSpots("hit",
             {"Page2", "Page3", "Page9", "Page5", "Page6", "Page8", "Page10", "Page12", "Page14"});
  });
  closeUp("Page2", "Page1", [this] { offer(child("gas_mc"), Petrol); });
  closeUp("Page3", "Page1", [this] { offer(child("iron_mc"), Rod); });
  closeUp("Page5", "Page1", [this] {
    offer(child("water_mc"), Water);
    offer(child("rope_mc"), Rope);
  });
  closeUp("Page6", "Page1", [this] { enterPainting(); });
  closeUp("Page7", "Page6", [this] { armHeadTap(); });
  closeUp("Page8", "Page1", [this] { offer(child("blade_mc"), Saw); });
  closeUp("Page9", "Page1", [this] { enterTyre(); });
  closeUp("Page10", "Page1", [this] { enterCrate(); });
  closeUp("Page11", "Page10", [this] { offer(child("fire_mc"), Tin); });
  closeUp("Page12", "Page1", [this] { enterKeyBox(); });
  closeUp("Page13", "Page12", [this] { offer(child("finalkey_mc"), DoorKey); });
  closeUp("Page14", "Page1", [this] { enterDoor(); });
  onFrame("Page15", [this] { enterMorning(); });
}

// The use table: the number of the spot, its item, and what the item does there.
std::vector<Room::UseRow> level9::leaveObject() {
  // Spots 1 and 2, like 4 and 5, work inside an item panel. They bring its work clip to frame 2
  // and then 3, the frame at which leaving the panel gives the combined item.
  return {
      {1, Rope,
       [this] {
         bar().icon(Rod).show(2);
         child("irm_mc.rodjoin_mc").show(2);
         child("irm_mc.hitobj1").hide();
       }},
      {2, Magnet, [this] { child("irm_mc.rodjoin_mc").show(3); }},
      {3, FishingMagnet,
       [this] {
         progress.checkVar3 = true;
         showWindow();
       }},
      {4, Saw,
       [this] {
         bar().icon(Broom).show(2);
         child("gbh_mc.headjoin_mc").show(2);
         child("gbh_mc.hitobj4").hide();
       }},
      {5, AxeHead, [this] { child("gbh_mc.headjoin_mc").show(3); }},
      {6, Axe, [this] { child("boxHit_mc").playFrom(2); }},
      {7, Petrol,
       [this] {
         progress.checkVar6 = true;
         // The pouring comes to rest on frame 17, and only there is spot 8 armed for the matches.
         // In the same way the key box takes the water only from its frame 3.
         child("keybox_mc.gas1_mc").playFrom(2);
         child("hitobj7").hide();
       }},
      {8, Matches,
       [this] {
         progress.checkVar7 = true;
         child("keybox_mc").playFrom(2);
       }},
      {9, Water,
       [this] {
         progress.checkVar8 = true;
         child("keybox_mc").show(4);
         after(1500ms, [this] { hittakekeys(); });
       }},
      {10, DoorKey,
       [this] {
         progress.checkVar9 = true;
         host().interAdFun();
         doorFun();
       }},
  };
}

void level9::releaseBackButton() {
  if (!onMainView() && scene() != "Page15" && !panels().current()) backButton().reveal();
}

void level9::restoreScenery() {
  // A prop bears its plain name where it can be worked; "first" and "final" mark its pictures.
  for (const std::string copy : {"", "first", "final"}) {
    hideOnce(copy + "gas_mc", taken(Petrol));
    hideOnce(copy + "iron_mc", taken(Rod));
    hideOnce(copy + "magnet_mc", taken(Magnet));
    hideOnce(copy + "rope_mc", taken(Rope));
    hideOnce(copy + "water_mc", taken(Water));
    hideOnce(copy + "blade_mc", taken(Saw));
    hideOnce(copy + "groom_mc", taken(Broom));
    restore(copy + "tyre_mc", progress.tyreVar1, 5);
    restore(copy + "gen_mc", progress.genVar1, 5);
    restore(copy + "door_mc", progress.checkVar9, 2);

    const std::string keyBox = copy + "keybox_mc";
    restore(keyBox + ".gas1_mc", progress.checkVar6, 17);
    // These flags pile up, so the order of the calls decides. Once the key is taken all three
    // conditions hold, and the last call must win to leave the box at 6 rather than 3 or 5.
    restore(keyBox, progress.checkVar7, 3);
    restore(keyBox, progress.checkVar8, 5);
    restore(keyBox, taken(DoorKey), 6);
  }
  for (const char* crate : {"boxHit_mc", "firstbox_mc"}) {
    restore(crate, progress.boxVar1, 11);
    restore(crate, taken(Tin), 12);
  }
  restore("firstpaint_mc", progress.checkVar3, 2);
  hideOnce("firsthead_mc", progress.headVar3);
  showOnce("firstchain", progress.checkVar3);
  restore("firstchain", progress.checkVar3, lineFrame());
  restore("head_mc.touch_mc", progress.headVar2, 9);
  restore("head_mc", progress.headVar3, taken(AxeHead) ? 4 : 3);
}

// Gives 1 before the first tap, 2 once headVar2 is set, and 1 again when the axe head is taken.
// The painting's clip adds 1 to this, so it shows frame 2 or 3.
int level9::lineFrame() const { return progress.headVar2 && !taken(AxeHead) ? 2 : 1; }

void level9::enterPainting() {
  acceptItemsOn(child("hitobj3"));
  child("windowHit").hide();
  if (progress.checkVar3) showWindow();
}

// Serves both the use of the fishing magnet and each later entry with checkVar3 set. The item spot
// gives way to the window's own spot, which leads on to the line.
void level9::showWindow() {
  child("paint_mc").show(1 + lineFrame());
  child("hitobj3").hide();
  child("windowHit").reveal();
  leadTo(child("windowHit"), "Page7");
}

// Also runs from a timer after each tap, by which time the player may have left, so the scene is
// checked again before the clip is wired.
void level9::armHeadTap() {
  if (scene() == "Page7" && !taken(AxeHead)) onPress("head_mc.hit", [this] { headtouchFun(); });
}

// Three taps fish up the axe head: let the magnet down, haul it in, take the catch.
void level9::headtouchFun() {
  Clip& head = child("head_mc");
  // The spot stays dead until the timer arms it again 100 ms later, so a quick double tap can't
  // run two steps at once. The third tap returns before the timer is set, and the spot stays
  // unwired.
  head.child("hit").unwire();
  if (!progress.headVar2) {
    progress.headVar2 = true;
    head.child("touch_mc").playFrom(2);
  } else if (!progress.headVar3) {
    progress.headVar3 = true;
    head.show(2);
  } else {
    head.show(4);
    addfun(AxeHead);
    return;
  }
  after(100ms, [this] { armHeadTap(); });
}

void level9::enterTyre() {
  offer(child("groom_mc"), Broom);
  // The press below doesn't set tyreVar1; the tyre's clip records it on reaching frame 5. From
  // then on the magnet is offered on entry, without a press.
  if (progress.tyreVar1) return offer(child("magnet_mc"), Magnet);
  onPress("tyre_mc", [this] {
    child("tyre_mc").unwire();
    child("tyre_mc").playFrom(2);
    offer(child("magnet_mc"), Magnet);
  });
}

void level9::enterCrate() {
  // The flag is set by the generator's script on frame 5, not by the press, so the generator can
  // be started again on a new entry until it has got that far.
  if (progress.genVar1) return;
  onPress("gen_mc", [this] {
    child("gen_mc").unwire();
    child("gen_mc").playFrom(2);
  });
}

void level9::enterKeyBox() {
  acceptItemsOn(child("hitobj7"));
  hideOnce("hitobj7", progress.checkVar6);
  gotonextkey();
}

// The key box cools whether or not the player stays to watch.
void level9::hittakekeys() {
  progress.checkVar10 = true;
  // If another scene shows when the time is up, only the flag is set, and the next entry to Page12
  // makes the link to the key.
  if (scene() == "Page12") gotonextkey();
}

void level9::gotonextkey() {
  if (progress.checkVar10 && !taken(DoorKey)) leadTo(child("keybox_mc"), "Page13");
}

void level9::enterDoor() {
  acceptItemsOn(child("hitobj10"));
  child("keyfit").hide();
  // With the padlock already off, the spot armed above is hidden again at once and the way out
  // takes its place.
  if (progress.checkVar9) doorFun();
}

void level9::doorFun() {
  child("door_mc").show(2);
  child("hitobj10").hide();
  child("keyfit").reveal();
  leadTo(child("keyfit"), "Page15");
}

// The end of the game. Unlike the other rooms, this one does not store its result.
void level9::enterMorning() {
  // Page15 is wired with a plain onFrame, not as a main view or close-up, so it refreshes its
  // scenery itself. Input then stays blocked, as the timer below leads out of the room.
  refreshScenery();
  backButton().hide();
  blockInput();
  host().hideOptions();
  host().scoreFunc(plan().level);
  after(1500ms, [this] { host().leaveFor(LevelHost::Page::OverallScore); });
}

}  // namespace tarrow::garage
