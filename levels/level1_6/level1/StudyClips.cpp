#include "levels/level1_6/level1/StudyClips.h"

#include "levels/common/RoomClip.h"

namespace tarrow::study {
namespace {

// With its handle on, the wardrobe swings open on the door's handle.
struct Wardrobe : RoomClip<level1> {
  explicit Wardrobe(level1& study) : RoomClip(study) {
    stepThrough(2, 4, 300ms);
    onFrame(4, [this] {
      progress().ph9 = true;
      room().backButton().reveal();
      offer({DoorHandle});
    });
  }
};

// The duster drives the spider off the key in its web.
struct Spider : RoomClip<level1> {
  explicit Spider(level1& study) : RoomClip(study) {
    stepThrough(2, 5, 300ms);
    onFrame(5, [this] {
      progress().ph5 = true;
      room().backButton().reveal();
      offer({DoorKey});
    });
  }
};

// The hammer smashes the photo's frame, and is kept for the stool.
struct Photo : RoomClip<level1> {
  explicit Photo(level1& study) : RoomClip(study) {
    onFrame(1, [this] {
      acceptItem("photo_mc", Hammer, [this] { smash(); },
                 {.miss = UsePolicy::Miss::ClearsGlow, .keepsItem = true});
    });
    stepThrough(2, 4, 300ms);
    onFrame(4, [this] {
      progress().ph6 = true;
      room().backButton().reveal();
    });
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
    stepThrough(3, 5, 300ms);
    onFrame(5, [this] {
      progress().ph7 = true;
      room().backButton().reveal();
      offer({Stool});
    });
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
    onFrame(1, [this] { acceptItem("yellowbox", SmallKey, [this] { show(2); }); });
    stepThrough(2, 3, 200ms);
    onFrame(3, [this] {
      progress().ph4 = true;
      offer({Hammer, WardrobeHandle});
    });
  }
};

}  // namespace

void defineStudyClips(level1& room) {
  room.defineClass<Wardrobe>("Wardrobe", room);
  room.defineClass<Spider>("Spider", room);
  room.defineClass<Photo>("Photo", room);
  room.defineClass<BrokenStool>("Stool", room);
  room.defineClass<Hitch>("Hitch", room);
  room.defineClass<EnvelopePanel>("EnvelopePanel", room);
  room.defineClass<NotepadSheet>("Notepad", room);
  room.defineClass<LockedBox>("YellowBox", room);
}

}  // namespace tarrow::study
