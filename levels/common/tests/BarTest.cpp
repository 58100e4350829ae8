/*
 * Drives a Bar by presses on a small stage built from JSON, and judges it mainly by which items a
 * finger can reach. Each test fills the bar, taps its arrows and reads the page back through
 * window(), which relies on the touch callback to report the item under each tap.
 */
#include "levels/common/Bar.h"

#include <gmock/gmock.h>

#include "stage/Stage.h"

namespace tarrow {
namespace {

using namespace testing;

constexpr int kItems = 11;
constexpr int kSlotHeight = 100;

// A room that holds only a bar: slots one below the other, and every icon out of the way.
std::string fixture() {
  const auto instance = [](const std::string& name, int x, int y) {
    return R"({"symbol": 2, "name": ")" + name + R"(", "matrix": [1, 0, 0, 1, )" +
           std::to_string(x) + ", " + std::to_string(y) + "]}";
  };
  std::string bar;
  for (int number = 1; number <= kItems; ++number) {
    if (!bar.empty()) bar += ",";
    bar += instance("pos" + std::to_string(number), 0, (number - 1) * kSlotHeight) + "," +
           instance("obj" + std::to_string(number), 0, -500);
  }
  // Each arrow shares its place with its hit clip, so a tap there can meet either, depending on
  // which is showing.
  const std::string arrows = instance("prev_inv", 200, 0) + "," + instance("prev_hit", 200, 0) +
                             "," + instance("next_inv", 300, 0) + "," +
                             instance("next_hit", 300, 0);
  return R"({"version": 1, "exports": {"room": 0}, "pictures": [], "symbols": [
    {"layers": [{"name": "inventory", "symbol": 1}, )" +
         arrows + R"(]},
    {"layers": [)" +
         bar + R"(]},
    {"layers": [{"area": [0, 0, 50, 50]}]}]})";
}

class ABar : public Test, public App {
 protected:
  void keepAwake() override {}
  void fillScreen() override {}
  void exit() override {}
  double loaded() const override { return 1; }
  // A line logged while a test runs fails that test.
  void log(const std::string& line) override { ADD_FAILURE() << line; }

  void fill(BarPlan plan, int items) {
    plan.slots = kItems;
    bar.emplace(room, std::move(plan));
    bar->setUp(kItems, Touch::Press, [this](int item) { touched = item; });
    for (int item = 1; item <= items; ++item) bar->add(item);
  }
  void tap(Point at) {
    stage.press(at);
    stage.release();
  }
  void tapPrev() { tap({210, 10}); }
  void tapNext() { tap({310, 10}); }
  // The items that a finger finds in the window, from the top.
  std::vector<int> window() {
    std::vector<int> items;
    for (int place = 0; place < Bar::kWindow; ++place) {
      // Without this reset, an empty place would report the item found in the place before it.
      touched = 0;
      // The tap lands 10 inside the slot: place 2 gives y 210, within the third slot's area from
      // 200 to 250.
      tap({10, static_cast<float>(place * kSlotHeight + 10)});
      if (touched != 0) items.push_back(touched);
    }
    return items;
  }
  bool dimmed(const char* arrow) { return room.child(arrow).alpha() < 1; }

  // The order matters: the stage is built from the library and the room from the stage, and the
  // bar, which uses the room, is destroyed before them.
  Library library{fixture()};
  Stage stage{library, *this, 1};
  Clip& room = stage.screen().add("room");
  std::optional<Bar> bar;
  int touched = 0;
};

TEST_F(ABar, TurnsOnlyTowardsItems) {
  fill({}, 5);
  EXPECT_TRUE(dimmed("prev_inv") && dimmed("next_inv"));
  tapNext();
  EXPECT_THAT(window(), ElementsAre(1, 2, 3, 4, 5));

  bar->add(9);
  EXPECT_FALSE(dimmed("next_inv"));
  // One tap reaches the second page; the other must change nothing, as no items lie beyond.
  tapNext();
  tapNext();
  EXPECT_THAT(window(), ElementsAre(9));
  EXPECT_TRUE(!dimmed("prev_inv") && dimmed("next_inv"));
  tapPrev();
  EXPECT_THAT(window(), ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(ABar, WithoutBlockersTurnsToEmptyPagesButNotPastItsEnds) {
  room.child("prev_hit").hide();
  room.child("next_hit").hide();
  fill({.pages = 2, .nextBlocker = "", .prevBlocker = ""}, 2);
  tapPrev();
  tapNext();
  EXPECT_THAT(window(), IsEmpty());
  // Had this tap gone past the second page, the single tap back would not show items 1 and 2
  // again.
  tapNext();
  tapPrev();
  EXPECT_THAT(window(), ElementsAre(1, 2));
}

TEST_F(ABar, ClosesUpBehindAnItemThatLeavesForGood) {
  fill({}, 6);
  bar->light(4);
  bar->remove(2);
  // Adding 2 again has no effect: it is neither on this page nor on a next one, whose arrow stays
  // dimmed.
  bar->add(2);
  EXPECT_THAT(window(), ElementsAre(1, 3, 4, 5, 6));
  EXPECT_TRUE(dimmed("next_inv"));
  // Item 4 moved up from the fourth place to the third, and its glow went with it.
  EXPECT_TRUE(room.child("inventory.pos3").glow());
  EXPECT_FALSE(room.child("inventory.pos4").glow());
}

}  // namespace
}  // namespace tarrow
