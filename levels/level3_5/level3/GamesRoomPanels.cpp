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

  // On frame `from`, a press on `spot` leads to the next frame.
  void pressOn(int from, std::string spot) {
    onFrame(from, [this, from, spot] { onPress(spot, [this, from] { show(from + 1); }); });
  }
  // The panel's `spot` takes the item that leads to frame 2.
  void needs(Item item, std::string spot) {
    onFrame(1, [this, item, spot] {
      Clip& place = parent()->child(spot);
      room().acceptItem(place, item, [this, &place] {
        place.hide();
        show(2);
      });
    });
  }
  void records(int frame, bool Progress::*flag) {
    onFrame(frame, [this, flag] { progress().*flag = true; });
  }
  void yields(int frame, bool Progress::*flag, Item item) {
    records(frame, flag);
    onFrame(frame, [this, item] { offer({item}); });
  }
};

// Five strokes of the pump fill the ball.
struct FlatBallView : CloseUp {
  explicit FlatBallView(level3& games) : CloseUp(games) {
    needs(Pump, "ball_hit");
    stepThrough(2, 3, 100ms);
    records(3, &Progress::a8);
    for (int stroke = 0; stroke < 5; ++stroke) {
      const std::string number = stroke == 0 ? "" : std::to_string(stroke);
      onFrame(3 + stroke, [this, number] { child("push_btn" + number).setGlow(kYellowGlow); });
      pressOn(3 + stroke, "bumb_hit" + number);
    }
    yields(8, &Progress::a11, Ball);
  }
};

struct CrossCaseView : CloseUp {
  explicit CrossCaseView(level3& games) : CloseUp(games) {
    pressOn(1, "trc_hit");
    records(2, &Progress::a9);
    yields(3, &Progress::a10, PumpHandle);
  }
};

struct PaintBoxView : CloseUp {
  explicit PaintBoxView(level3& games) : CloseUp(games) {
    pressOn(1, "trcc_hit");
    records(2, &Progress::paintBoxUncovered);
    yields(3, &Progress::a12, Cards);
  }
};

struct BrokenPumpView : CloseUp {
  explicit BrokenPumpView(level3& games) : CloseUp(games) {
    needs(PumpHandle, "pumb_hit");
    records(2, &Progress::a13);
    pressOn(2, "pumb_hit1");
    yields(3, &Progress::a14, Pump);
  }
};

struct ChessBoxView : CloseUp {
  explicit ChessBoxView(level3& games) : CloseUp(games) {
    pressOn(1, "ptrc_hit");
    records(2, &Progress::a15);
    pressOn(2, "ptrc_hit1");
    records(3, &Progress::a30);
    yields(4, &Progress::a16, DoorKey);
  }
};

struct ParcelView : CloseUp {
  explicit ParcelView(level3& games) : CloseUp(games) {
    needs(Knife, "knife_hit");
    stepThrough(2, 4, 100ms);
    yields(4, &Progress::a18, Iron);
  }
};

ItemPanel panel(int number, Item item) {
  return {.item = item,
          .clip = "panel" + std::to_string(number),
          .closeButton = "close" + std::to_string(number),
          .open = {.x = 524.05F, .y = 324.45F},
          .away = Pose{.x = -775.95F, .y = 350.45F}};
}

struct IconState {
  bool Progress::*reached;
  int frame;
};

// On closing, its icon shows the last state reached, and it leaves the bar once it is emptied.
ItemPanel container(level3& room, int number, Item item, Item content,
                    std::vector<IconState> states) {
  ItemPanel holder = panel(number, item);
  holder.closed = [&room, item, content, states = std::move(states)] {
    for (const IconState& state : states) {
      if (room.progress.*state.reached) room.bar().icon(item).show(state.frame);
    }
    if (room.taken(content)) room.bar().remove(item);
  };
  return holder;
}

ItemPanel clue(int number, Item item, bool& seen) {
  ItemPanel view = panel(number, item);
  view.opened = [&seen] { seen = true; };
  return view;
}

void resetDials(Clip* lock, std::string_view prefix, int count) {
  if (lock) setFaces(*lock, prefix, std::vector<int>(count, 1));
}

// Unsolved, it slides out on a frame without the puzzle, which is so made anew.
void addCrossCase(level3& room) {
  constexpr int kPuzzle = 2;
  constexpr int kLeaving = 4;
  room.defineClass<CrossCaseView>("CrossCase", room);
  room.defineClass<puzzle3>("puzzle3", room);

  ItemPanel crosses =
      container(room, 2, CrossCase, PumpHandle, {{&Progress::a9, 2}, {&Progress::a10, 3}});
  crosses.open = {.x = 518.05F, .y = 308.45F};
  crosses.leaving = [&room] {
    if (!room.progress.a10) room.child("panel2.obj7").show(kLeaving);
  };
  // Opening it again cuts the slide short, so that also brings the puzzle back.
  crosses.gone = crosses.opened = [&room] {
    Clip& view = room.child("panel2.obj7");
    if (view.frame() == kLeaving) view.show(kPuzzle);
  };
  room.panels().add(std::move(crosses));
}

void addPaintBox(level3& room) {
  room.defineClass<PaintBoxView>("PaintBox", room);
  DialLock::define(room, "puzzle6",
                   {.dialPrefix = "r",
                    .combination = {4, 5, 3, 6, 1, 2, 7},
                    .freezesWhenSolved = false,
                    .reward = [&room] { room.child("panel3.obj6").show(3); }});

  ItemPanel paints =
      container(room, 3, PaintBox, Cards, {{&Progress::paintBoxUncovered, 2}, {&Progress::a12, 3}});
  paints.leaving = [&room] { resetDials(room.find("panel3.obj6.clrpz"), "r", 7); };
  room.panels().add(std::move(paints));
}

void addChessBox(level3& room) {
  room.defineClass<ChessBoxView>("ChessBox", room);
  DialLock::define(room, "puzzle4",
                   {.dialPrefix = "g",
                    .combination = {2, 1, 4, 3},
                    .gate = [&room] { return room.progress.a29; },
                    .gateTested = DialLock::Gate::AtReward,
                    .freezesWhenSolved = false,
                    .reward = [&room] { room.child("panel5.obj5").show(4); }});

  ItemPanel chess = container(room, 5, ChessBox, DoorKey,
                              {{&Progress::a15, 2}, {&Progress::a30, 3}, {&Progress::a16, 4}});
  chess.leaving = [&room] {
    resetDials(room.find("panel5.obj5.greenpz"), "g", 4);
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
  panels.add(container(room, 1, FlatBall, Ball, {{&Progress::a8, 3}, {&Progress::a11, 8}}));
  addCrossCase(room);
  addPaintBox(room);
  panels.add(container(room, 4, BrokenPump, Pump, {{&Progress::a13, 2}, {&Progress::a14, 3}}));
  addChessBox(room);
  panels.add(container(room, 6, Parcel, Iron, {{&Progress::a18, 4}}));
  panels.add(clue(7, Cards, room.progress.a29));
  panels.add(clue(8, IronedShirt, room.progress.a31));
}

}  // namespace tarrow::gamesroom
