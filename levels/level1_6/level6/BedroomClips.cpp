#include "levels/level1_6/level6/BedroomClips.h"

#include <utility>

#include "levels/common/Gestures.h"
#include "levels/common/RoomClip.h"

namespace tarrow::bedroom {
namespace {

// A prop that goes through timed steps, which the player need not stay to watch.
struct Prop : RoomClip<level6> {
  using RoomClip::RoomClip;

  // If the view has changed meanwhile, the prop's picture in the new one catches up.
  void finish(bool& done) {
    done = true;
    if (!onStage()) room().refreshScenery();
  }

  // The last step of a chain during which the back button is hidden.
  void giveBackButtonOnLeaving(int frame, Time delay) {
    onFrame(frame, [this, frame, delay] {
      after(delay, [this, frame] {
        room().backButton().setVisible(!room().onMainView());
        show(frame + 1);
      });
    });
  }
};

// The boot tips over, and the trunk's key slides out.
struct Boot : Prop {
  explicit Boot(level6& bedroom) : Prop(bedroom) {
    stepThrough(2, 3, 300ms);
    giveBackButtonOnLeaving(3, 300ms);
    onFrame(4, [this] {
      finish(progress().ph1);
      offer({TrunkKey});
    });
  }
};

// Unlocked, the trunk opens on the bag.
struct Trunk : Prop {
  explicit Trunk(level6& bedroom) : Prop(bedroom) {
    stepThrough(2, 3, 400ms);
    giveBackButtonOnLeaving(3, 200ms);
    onFrame(4, [this] {
      finish(progress().ph2);
      offer({Bag});
    });
  }
};

// The heart key opens the bedside drawer.
struct KeyDrawer : Prop {
  explicit KeyDrawer(level6& bedroom) : Prop(bedroom) {
    stepThrough(2, 3, 200ms);
    onFrame(3, [this] {
      finish(progress().ph20);
      offer({Star});
      if (room().taken(Star)) show(4);
    });
  }
};

// The dials open the bureau's top drawer.
struct BureauDrawer : RoomClip<level6> {
  explicit BureauDrawer(level6& bedroom) : RoomClip(bedroom) {
    onFrame(2, [this] {
      offer({TileCase});
      if (room().taken(TileCase)) show(3);
    });
  }
};

// The knife cuts the stitches of the sofa's patch.
struct Sofa : Prop {
  explicit Sofa(level6& bedroom) : Prop(bedroom) {
    stepThrough(2, 4, 200ms);
    onFrame(4, [this] {
      finish(progress().ph21);
      offer({Cloud});
    });
  }
};

// The telephone slides off its stand and loses its bell on the floor.
struct Telephone : Prop {
  explicit Telephone(level6& bedroom) : Prop(bedroom) {
    stepThrough(2, 5, 200ms);
    onFrame(5, [this] {
      finish(progress().ph18);
      onPress("jik_mc", [this] { goTo("s6"); });
    });
  }
};

// A swipe turns the fan, and the view follows the butterfly that it throws off.
struct Fan : Prop {
  explicit Fan(level6& bedroom) : Prop(bedroom) {
    onFrame(1, [this] { onSwipe(child("fn1"), [this] { show(2); }); });
    stepThrough(2, 4, 300ms);
    onFrame(4, [this] {
      if (!std::exchange(progress().ph31, true)) after(300ms, [this] { goTo("s21"); });
      finish(progress().ph26);
    });
  }
};

// The fan on the main view, with the place on the bed where the butterfly lands.
struct FanView : RoomClip<level6> {
  explicit FanView(level6& bedroom) : RoomClip(bedroom) {
    onFrame(4, [this] { onPress("gnd_mc", [this] { goTo("s21"); }); });
  }
};

}  // namespace

void defineBedroomClips(level6& room) {
  room.defineClass<Boot>("Boot", room);
  room.defineClass<Trunk>("Trunk", room);
  room.defineClass<KeyDrawer>("KeyDrawer", room);
  room.defineClass<BureauDrawer>("BureauDrawer", room);
  room.defineClass<Sofa>("Sofa", room);
  room.defineClass<Telephone>("Telephone", room);
  room.defineClass<Fan>("Fan", room);
  room.defineClass<FanView>("FanView", room);
}

}  // namespace tarrow::bedroom
