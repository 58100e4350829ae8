/*
 * Builds the item panels and the close-ups shown in them. A close-up's frames are the stages of
 * its item: an item, a touch or a solved lock moves it on, the stage reached is recorded in
 * `Progress`, and the final stage yields what the item holds. The panels use the same flags to
 * pick the icon's frame, so a frame number changed in a close-up must be changed in its panel too.
 */
#include "levels/level3_5/level3/GamesRoomPanels.h"

#include "levels/common/DialLock.h"
#include "levels/common/RoomClip.h"
#include "levels/common/Tiles.h"
#include "levels/level3_5/level3/puzzle3.h"

namespace tarrow::gamesroom {
namespace {

// An item as its panel shows it. Its icon has the same frames.
struct CloseUp : RoomClip<level3> {
  using RoomClip::RoomClip;

  // The panel's `spot` takes the item that leads to frame 2.
  void needs(Item item, const char* spot) {
    // The spot belongs to the panel around the view, hence the step up to the parent. It is wired
    // on frame 1, the stage before the item is used.
    onFrame(1, [this, item, spot] { room().setsGoing(parent()->child(spot), item, *this); });
  }
};

// Five strokes of the pump fill the ball.
struct FlatBallView : CloseUp {
  // The pump brings frame 2, which steps on to 3. Frames 3 to 7 take one stroke each, and the
  // fifth moves the view to 8, where the ball is yielded.
  explicit FlatBallView(level3& games) : CloseUp(games) {
    needs(Pump, "ball_hit");
    stepThrough(2, 3, 100ms);
    records(3, progress().a8);
    for (int stroke = 0; stroke < 5; ++stroke) {
      // The first stroke's clips carry no number: frame 3 uses push_btn, frame 4 push_btn1, and so
      // on to push_btn4 on frame 7.
      const std::string number = stroke == 0 ? "" : std::to_string(stroke);
      onFrame(3 + stroke, [this, number] { child("push_btn" + number).setGlow(kYellowGlow); });
      touchLeadsOn(3 + stroke, "bumb_hit" + number);
    }
    yields(8, progress().a11, {Ball});
  }
};

struct CrossCaseView : CloseUp {
  // Frame 2 carries the puzzle. puzzle3 itself shows frame 3 on its parent when the crosses are
  // complete, so no step from 2 to 3 is wired here.
  explicit CrossCaseView(level3& games) : CloseUp(games) {
    touchLeadsOn(1, "trc_hit");
    records(2, progress().a9);
    yields(3, progress().a10, {PumpHandle});
  }
};

struct PaintBoxView : CloseUp {
  // The step from 2 to 3 comes from the dial lock in addPaintBox.
  explicit PaintBoxView(level3& games) : CloseUp(games) {
    touchLeadsOn(1, "trcc_hit");
    records(2, progress().paintBoxUncovered);
    yields(3, progress().a12, {Cards});
  }
};

struct BrokenPumpView : CloseUp {
  explicit BrokenPumpView(level3& games) : CloseUp(games) {
    needs(PumpHandle, "pumb_hit");
    records(2, progress().a13);
    touchLeadsOn(2, "pumb_hit1");
    yields(3, progress().a14, {Pump});
  }
};

struct ChessBoxView : CloseUp {
  // Two touches bring the dials into view on frame 3; the lock in addChessBox then shows frame 4.
  explicit ChessBoxView(level3& games) : CloseUp(games) {
    touchLeadsOn(1, "ptrc_hit");
    records(2, progress().a15);
    touchLeadsOn(2, "ptrc_hit1");
    records(3, progress().a30);
    yields(4, progress().a16, {DoorKey});
  }
};

struct ParcelView : CloseUp {
  explicit ParcelView(level3& games) : CloseUp(games) {
    needs(Knife, "knife_hit");
    stepThrough(2, 4, 100ms);
    yields(4, progress().a18, {Iron});
  }
};

// Unsolved, it slides out on a frame without the puzzle, which is so made anew.
void addCrossCase(level3& room) {
  constexpr int kPuzzle = 2;
  constexpr int kLeaving = 4;
  room.defineClass<CrossCaseView>("CrossCase", room);
  room.defineClass<puzzle3>("puzzle3", room);

  ItemPanel crosses{.number = 2,
                    .item = CrossCase,
                    .icon = {{&room.progress.a9, 2}, {&room.progress.a10, 3}},
                    .contents = {PumpHandle},
                    .open = Pose{.x = 518.05F, .y = 308.45F}};
  crosses.leaving = [&room] {
    if (!room.progress.a10) room.child("panel2.obj7").show(kLeaving);
  };
  // Opening it again cuts the slide short, so that also brings the puzzle back.
  crosses.gone = crosses.opened = [&room] {
    Clip& view = room.child("panel2.obj7");
    // The frame is tested so that a case still covered on 1, or solved on 3, is left as it is.
    if (view.frame() == kLeaving) view.show(kPuzzle);
  };
  room.panels().add(std::move(crosses));
}

void addPaintBox(level3& room) {
  room.defineClass<PaintBoxView>("PaintBox", room);
  defineDialLock(room, "puzzle6", {"r", {4, 5, 3, 6, 1, 2, 7}},
                 [&room] { room.child("panel3.obj6").show(3); });

  ItemPanel paints{.number = 3,
                   .item = PaintBox,
                   .icon = {{&room.progress.paintBoxUncovered, 2}, {&room.progress.a12, 3}},
                   .contents = {Cards}};
  // Dials left half turned do not outlast the visit. They are looked up with find, as the view may
  // stand on a frame without them.
  paints.leaving = [&room] { resetDials(room.find("panel3.obj6.clrpz"), "r", 7); };
  room.panels().add(std::move(paints));
}

void addChessBox(level3& room) {
  room.defineClass<ChessBoxView>("ChessBox", room);
  // The lock is given a29, the flag that panel 7 takes as `seen` for the cards, so the two must go
  // on sharing it.
  defineDialLock(room, "puzzle4", {"g", {2, 1, 4, 3}, {&room.progress.a29}},
                 [&room] { room.child("panel5.obj5").show(4); });

  ItemPanel chess{
      .number = 5,
      .item = ChessBox,
      .icon = {{&room.progress.a15, 2}, {&room.progress.a30, 3}, {&room.progress.a16, 4}},
      .contents = {DoorKey}};
  chess.leaving = [&room] {
    resetDials(room.find("panel5.obj5.greenpz"), "g", 4);
    // Done on leaving, so the cards stay in the bar while the solved box is still open.
    if (room.progress.a16) room.bar().remove(Cards);
  };
  room.panels().add(std::move(chess));
}

}  // namespace

void addGamesRoomPanels(level3& room) {
  room.defineClass<FlatBallView>("FlatBall", room);
  room.defineClass<BrokenPumpView>("BrokenPump", room);
  room.defineClass<ParcelView>("Parcel", room);

  ItemPanels& panels = room.panels();
  Progress& progress = room.progress;
  // Frames 3 and 8 are where FlatBallView records a8 and a11, which keeps the icon in step with
  // the view.
  panels.add({.number = 1,
              .item = FlatBall,
              .icon = {{&progress.a8, 3}, {&progress.a11, 8}},
              .contents = {Ball}});
  addCrossCase(room);
  addPaintBox(room);
  panels.add({.number = 4,
              .item = BrokenPump,
              .icon = {{&progress.a13, 2}, {&progress.a14, 3}},
              .contents = {Pump}});
  addChessBox(room);
  panels.add({.number = 6, .item = Parcel, .icon = {{&progress.a18, 4}}, .contents = {Iron}});
  // For these last two, looking is what counts: a29 and a31 are the flags handed to the locks of
  // the chess box and the digit drawer.
  panels.add({.number = 7, .item = Cards, .seen = &progress.a29});
  panels.add({.number = 8, .item = IronedShirt, .seen = &progress.a31});
}

}  // namespace tarrow::gamesroom
