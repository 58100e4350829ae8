/*
 * Drives a stage built from a few symbols in JSON with touches, tilts and elapsed time, and checks
 * what its clips do in answer. Frame scripts and listeners append their words to one list, which
 * also receives the faults that the stage reports. heard() hands that list over and empties it, so
 * each expectation covers just what came since the last one, in order.
 */
#include <gmock/gmock.h>

#include "stage/CheckBox.h"
#include "stage/Stage.h"

namespace tarrow {
namespace {

using namespace testing;

// A room of two scenes. Its `lamp` lies on both; each has a `door` of its own, with a `knob`,
// and a picture on its last frame. A picture whose right half is solid lies over the lamp, and a
// light over everything.
constexpr const char* kFixture = R"({"version": 1, "exports": {"room": 0, "box": 3},
  "pictures": [
    {"box": [200, 0, 100, 100], "size": [1, 1], "data": [0, 0],
     "touch": {"columns": 2, "rows": 1, "runs": [1, 1]}},
    {"box": [0, 0, 1280, 720], "size": [1, 1], "data": [0, 0]},
    {"box": [0, 0, 50, 50], "size": [1, 1], "data": [0, 0]},
    {"box": [600, 600, 10, 10], "size": [1, 1], "data": [0, 0]}],
  "symbols": [
    {"frames": 2, "labels": {"hall": 1, "attic": 2}, "layers": [
      {"name": "door", "symbol": 1, "frames": [[1, 1]]},
      {"name": "door", "symbol": 1, "frames": [[2, 2]]},
      {"name": "lamp", "symbol": 2, "matrix": [2, 0, 0, 2, 200, 0]},
      {"picture": 0}, {"picture": 1}]},
    {"class": "Door", "frames": 5, "layers": [{"area": [0, 0, 100, 100]}, {"name": "knob", "symbol": 2},
                                              {"picture": 3, "frames": [[5, 5]]}]},
    {"layers": [{"area": [0, 0, 50, 50]}]},
    {"class": "CheckBox", "frames": 2, "mask": [0, 0, 20, 20],
     "layers": [{"area": [0, 0, 50, 50]}, {"picture": 2}]}]})";

// The knob covers 0 to 50 of the door's 0 to 100, so 10 hits both and 80 the door alone. The lamp,
// doubled in size and moved by 200, covers 200 to 300; the picture's solid half hides it from 250
// on, which leaves 210 clear.
constexpr Point kKnob{10, 10};
constexpr Point kDoor{80, 80};
constexpr Point kLamp{210, 10};
constexpr Point kNowhere{900, 500};

class Display : public Test, public App {
 protected:
  struct Door : Clip {
    explicit Door(Display& test) {
      for (int frame = 1; frame <= 5; ++frame) {
        onFrame(frame, test.note("door" + std::to_string(frame)));
      }
      // Arriving at frame 2 leads on to 3 and 4 by itself, 100 ms apart.
      stepThrough(2, 4, 100ms);
    }
  };

  struct Room : Clip {
    explicit Room(Display& test) {
      containActivity();
      defineClass<Door>("Door", test);
      onFrame("hall", test.note("hall"));
      onFrame("attic", test.note("attic"));
    }
  };

  void keepAwake() override {}
  void fillScreen() override {}
  void exit() override {}
  double loaded() const override { return 1; }
  void log(const std::string& line) override { notes.push_back(line); }

  Action note(std::string text) {
    return [this, text] { notes.push_back(text); };
  }
  std::vector<std::string> heard() { return std::exchange(notes, {}); }
  void tap(Point at) {
    stage.press(at);
    stage.release();
  }
  // Adding the room has already run its first frame, the door's script before the room's own.
  // Taking these notes here lets each test begin with none.
  void SetUp() override { EXPECT_THAT(heard(), ElementsAre("door1", "hall")); }

  // Declared ahead of the room, because the scripts that run while the room is added already
  // append to it.
  std::vector<std::string> notes;
  Library library{kFixture};
  Stage stage{library, *this, 1};
  Clip& room = stage.screen().add("room", std::make_unique<Room>(*this));
  // One clip serves both scenes, so this reference holds across a change of scene. A door has to
  // be looked up again, as each scene has its own.
  Clip& lamp = room.child("lamp");
};

TEST_F(Display, AMoveRunsTheFramesScriptOnceAndEndsAtTheLastFrame) {
  Clip& door = room.child("door");
  // The door has five frames, so 99 ends at 5. Showing 5 again is no move, and as 5 lies outside
  // the steps 2 to 4, no timer is left to wait for.
  door.show(99);
  EXPECT_THAT(heard(), ElementsAre("door5"));
  door.show(5);
  stage.advance(1s);
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_EQ(stage.idleFor(), std::nullopt);
}

TEST_F(Display, OnlyChildrenOfBothFramesStayAndNewOnesRunFirst) {
  lamp.hide();
  room.child("door").hide();
  room.show("attic");
  // The attic's door is a new clip: it starts out visible and runs its first frame before the
  // room's script. The lamp is still the same clip and so still hidden.
  EXPECT_THAT(heard(), ElementsAre("door1", "attic"));
  EXPECT_FALSE(room.child("lamp").visible());
  EXPECT_TRUE(room.child("door").visible());
}

TEST_F(Display, ATouchFindsTheTopmostSolidThingAndBubbles) {
  room.onPress(note("room"));
  room.onPress("door", note("door"));
  room.onPress("door.knob", note("knob"));
  lamp.onPress(note("lamp"));

  // An alpha of 0 leaves the knob open to touch; only hiding it lets the finger through to the
  // door.
  room.child("door.knob").setAlpha(0);
  tap(kKnob);
  EXPECT_THAT(heard(), ElementsAre("knob", "door", "room"));
  room.child("door.knob").hide();
  tap(kKnob);
  EXPECT_THAT(heard(), ElementsAre("door", "room"));
  tap(kLamp);
  EXPECT_THAT(heard(), ElementsAre("lamp", "room"));
  tap({290, 10});  // the picture's solid half
  EXPECT_THAT(heard(), ElementsAre("room"));
  tap(kNowhere);  // only light
  // The picture that covers the whole room has no touch data and takes no press, so not even the
  // room's own listener is called.
  EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Display, AListenerMayRemoveTheClipsOfItsChain) {
  // Replaces the door in the middle of the bubbling. The old door still hears the press, but no
  // click follows the release.
  room.onPress("door.knob", [this] { room.show("attic"); });
  room.onPress("door", note("old door"));
  room.onClick("door", note("clicked"));
  tap(kKnob);
  EXPECT_THAT(heard(), ElementsAre("door1", "attic", "old door"));
}

TEST_F(Display, OneFingerClicksWhereItCameDownAndStaysOver) {
  // The second listener takes the place of the first, so one click is noted, not two.
  for (int twice = 0; twice < 2; ++twice) lamp.onClick(note("click"));
  lamp.on(Touch::Over, note("over"));
  lamp.on(Touch::Out, note("out"));

  stage.press(kLamp);
  // A press while the finger is down is ignored, so the release still clicks the lamp, where it
  // first came down.
  stage.press(kDoor);
  stage.release();
  EXPECT_THAT(heard(), ElementsAre("over", "click"));
  EXPECT_TRUE(stage.pointer().overButton());

  // Coming down on the door leaves the lamp, hence `out`. Sliding back gives `over` but no click,
  // as this press began elsewhere.
  stage.press(kDoor);
  stage.move(kLamp);
  stage.release();
  EXPECT_THAT(heard(), ElementsAre("out", "over"));
}

TEST_F(Display, ADepartedClipFinishesItsStepsButNothingElse) {
  Clip& door = room.child("door");
  // Frame 2 sets the steps going. They alone outlast the change of scene; the repeating timer, the
  // listeners and the drag end there.
  door.show(2);
  door.every(10ms, note("tick"));
  door.on(Notice::Tilt, note("tilt"));
  door.followPointer(note("moved"), note("released"));
  stage.press(kDoor);
  door.startDrag();
  room.show("attic");
  heard();

  stage.move(kNowhere);
  stage.release();
  stage.tilt(1);
  stage.advance(1s);
  EXPECT_THAT(heard(), ElementsAre("door3", "door4"));
  // The attic's door is another clip, which the steps of the departed one leave alone.
  EXPECT_EQ(room.child("door").frame(), 1);
}

TEST_F(Display, APlayRunsToTheNextStopEvenOffTheDisplay) {
  Clip& door = room.child("door");
  // Scripts for a frame add up: the door's own note for frame 2 still runs beside this one.
  door.onFrame(2, [&door] { door.stop(); });
  door.playFrom(1);
  // A play moves on after 50 ms, so at 49 ms the door still stands on frame 1. By 109 ms it would
  // have reached frame 3, had the stop on frame 2 not held it.
  stage.advance(49ms);
  EXPECT_THAT(heard(), IsEmpty());
  room.show("attic");
  stage.advance(60ms);
  EXPECT_THAT(heard(), ElementsAre("door1", "attic", "door2"));
}

TEST_F(Display, ARoomsLeavingEndsAllThatItStarted) {
  room.child("door").show(2);
  room.show("attic");
  lamp.tween({.x = 0}, 1s, note("arrived"));
  room.after(10ms, [this] {
    // By now the hall's door is stepping off the display and the lamp is under way. Both end with
    // the room, and a timer started on the lamp afterwards does not run either.
    room.remove();
    lamp.after(0ms, note("late"));
  });
  heard();
  stage.advance(2s);
  EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Display, TimersRunByDueTimeThenByAge) {
  lamp.after(20ms, note("b"));
  lamp.after(20ms, note("c"));
  lamp.after(10ms, note("a"));
  const TimerId tick = lamp.every(15ms, note("tick"));
  // The tick runs at 15 and 30 ms, and this cancels it before 45.
  lamp.after(31ms, [&] { lamp.cancel(tick); });
  EXPECT_EQ(stage.idleFor(), 10ms);
  stage.advance(1s);
  EXPECT_THAT(heard(), ElementsAre("a", "tick", "b", "c", "tick"));
}

TEST_F(Display, ANewTweenTakesThePropertyOver) {
  lamp.tween({.alpha = 0}, 1s, note("faded"));
  lamp.tween({.x = 0, .y = 100}, 1s, note("moved"));
  stage.advance(500ms);
  // A length of 0 completes within the call. It takes alpha from the first tween, which is left
  // with nothing and drops out without its note, and x from the second, which goes on with y alone
  // and completes at 1 s.
  lamp.tween({.x = 7, .alpha = 1}, 0ms, note("at once"));
  EXPECT_THAT(heard(), ElementsAre("at once"));
  stage.advance(500ms);
  EXPECT_THAT(heard(), ElementsAre("moved"));
  EXPECT_EQ(lamp.position(), (Point{7, 100}));
  EXPECT_EQ(lamp.alpha(), 1);
}

TEST_F(Display, APulseRestsBetweenItsLegs) {
  // The legs run from 0 to 500, 700 to 1200 and 1400 to 1900 ms, so the checks at 690, 1290 and
  // 1990 ms fall into the rests.
  lamp.pulse({.y = 10}, 500ms, 200ms);
  stage.advance(690ms);
  EXPECT_EQ(lamp.position().y, 10);
  stage.advance(600ms);
  EXPECT_EQ(lamp.position().y, 0);
  stage.advance(700ms);
  EXPECT_EQ(lamp.position().y, 10);
}

TEST_F(Display, ADraggedClipFollowsUntilTheReleaseAndOverlapsEvenIfHidden) {
  lamp.onPress([this] { lamp.startDrag(); });
  Clip& door = room.child("door");
  door.hide();
  stage.press(kLamp);
  EXPECT_FALSE(lamp.overlaps(door));
  stage.move(kDoor);
  stage.release();
  stage.move(kNowhere);
  // The lamp's origin goes to the pointer itself; keeping the grip of 10, 10 would give 70, 70.
  EXPECT_EQ(lamp.bounds(), (Rect{80, 80, 100, 100}));
  // The two share 80 to 100 on both axes, and the door counts although it is hidden.
  EXPECT_TRUE(lamp.overlaps(door));
}

TEST_F(Display, AMaskLimitsSightAndTouch) {
  // Hidden so that the draw list below holds the box alone.
  room.hide();
  stage.screen().defineClass<CheckBox>("CheckBox");
  Clip& box = stage.screen().add("box");
  tap({30, 30});
  EXPECT_EQ(box.frame(), 1);
  tap({10, 10});
  EXPECT_EQ(box.frame(), 2);

  box.setGlow(Glow{});
  // The glow is given the masked part, not the full 50 by 50 of the picture under it.
  const Rect seen{0, 0, 20, 20};
  EXPECT_EQ(stage.draw(), (DrawList{BeginGlow{{}, seen}, BeginMask{seen}, DrawPicture{2, {}, 1},
                                    EndMask{}, EndGlow{}}));
  box.moveTo({-500, 0});
  EXPECT_TRUE(stage.draw().empty());
}

TEST_F(Display, WhatIsAnticipatedIsForeseenBeforeOtherFrames) {
  // Pictures 0 and 1 are on show, and 3 waits on the door's last frame. Picture 2 belongs to no
  // clip in the room, so it is missing until `box` is anticipated.
  EXPECT_THAT(stage.upcomingPictures(), ElementsAre(0, 1, 3));
  lamp.anticipate("box");
  EXPECT_THAT(stage.upcomingPictures(), ElementsAre(0, 1, 2, 3));
}

TEST_F(Display, AMissingChildIsReportedWithItsPathAndSurvived) {
  EXPECT_EQ(room.find("door.bell"), nullptr);
  EXPECT_THAT(heard(), IsEmpty());
  // Unlike find(), child() reports the missing name and still returns a clip. Calls on that clip
  // are accepted, but its timer does not ring.
  Clip& bell = room.child("door").child("bell");
  bell.show(2);
  bell.after(0ms, note("rang"));
  stage.advance(1s);
  EXPECT_THAT(heard(), ElementsAre(AllOf(HasSubstr("room.door"), HasSubstr("bell"))));
}

TEST(Library, RefusesWhatWouldCrashTheGame) {
  // In turn: a picture from an empty list, a symbol without frames, a child index out of range, a
  // symbol that holds itself, JSON cut short, and a number in place of the list.
  for (const char* symbols :
       {R"([{"layers": [{"picture": 0}]}])", R"([{"frames": 0}])",
        R"([{"layers": [{"symbol": 1}]}])", R"([{"layers": [{"symbol": 0}]}])", "[{", "7"}) {
    const std::string json = R"({"version": 1, "pictures": [], "exports": {}, "symbols": )";
    EXPECT_THROW(Library(json + symbols + "}"), DamagedLibrary) << symbols;
  }
}

}  // namespace
}  // namespace tarrow
