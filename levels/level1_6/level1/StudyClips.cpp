#include "levels/level1_6/level1/StudyClips.h"

#include "levels/common/ChainedProp.h"

namespace tarrow::study {
namespace {

// The hammer smashes the photo's frame, and is kept for the stool.
struct Photo : RoomClip<level1> {
  explicit Photo(level1& study) : RoomClip(study) {
    onFrame(1, [this] {
      acceptItem("photo_mc", Hammer, [this] { smash(); },
                 {.miss = UsePolicy::Miss::ClearsGlow, .keepsItem = true});
    });
    playsOut(2, 4, 300ms, progress().ph6);
  }

  void smash() {
    child("photo_mc").unwire();
    room().backButton().hide();
    show(2);
  }
};

// The stool on the main view: once it has its slat, the hammer nails it together.
struct BrokenStool : RoomClip<level1> {
  explicit BrokenStool(level1& study) : RoomClip(study) {
    onFrame(2, [this] { acceptItem("ham", Hammer, [this] { nail(); }); });
    playsOut(3, 5, 300ms, progress().ph7);
    offers(5, {Stool});
  }

  void nail() {
    room().backButton().hide();
    show(3);
  }
};

// The place under the spider's corner; with the stool there, the player can climb up.
struct Hitch : RoomClip<level1> {
  explicit Hitch(level1& study) : RoomClip(study) {
    onFrame(2, [this] { onPress("chairzoom", [this] { goTo("s9"); }); });
  }
};

// A touch opens the envelope.
struct EnvelopePanel : RoomClip<level1> {
  explicit EnvelopePanel(level1& study) : RoomClip(study) {
    onFrame(1, [this] { onPress("paper", [this] { open(); }); });
  }

  void open() {
    child("paper").unwire();
    progress().ph1 = true;
    child("paper").show(2);
  }
};

// The pencil, rubbed over the top sheet, brings up the cupboard's two signs.
struct NotepadSheet : RoomClip<level1> {
  explicit NotepadSheet(level1& study) : RoomClip(study) {
    onFrame(1, [this] {
      acceptItem("m_ma", Pencil, [this] { rub(); },
                 {.miss = UsePolicy::Miss::ClearsGlow, .keepsItem = true});
    });
    stepThrough(2, 4, 200ms);
    onFrame(4, [this] {
      progress().ph2 = true;
      room().bar().remove(Pencil);
    });
  }

  void rub() {
    child("m_ma").unwire();
    show(2);
  }
};

// The small key opens the yellow box.
struct LockedBox : RoomClip<level1> {
  explicit LockedBox(level1& study) : RoomClip(study) {
    itemLeadsOn(1, "yellowbox", SmallKey);
    stepThrough(2, 3, 200ms);
    yields(3, progress().ph4, {Hammer, WardrobeHandle});
  }
};

}  // namespace

void defineStudyClips(level1& room) {
  Progress& progress = room.progress;
  // With its handle on, the wardrobe swings open on the door's handle.
  defineClip<ChainedProp>(
      room, "Wardrobe",
      Chain{.last = 4, .step = 300ms, .done = progress.ph9, .offers = {DoorHandle}});
  // The duster drives the spider off the key in its web.
  defineClip<ChainedProp>(
      room, "Spider", Chain{.last = 5, .step = 300ms, .done = progress.ph5, .offers = {DoorKey}});
  room.defineClass<Photo>("Photo", room);
  room.defineClass<BrokenStool>("Stool", room);
  room.defineClass<Hitch>("Hitch", room);
  room.defineClass<EnvelopePanel>("EnvelopePanel", room);
  room.defineClass<NotepadSheet>("Notepad", room);
  room.defineClass<LockedBox>("YellowBox", room);
}

}  // namespace tarrow::study
