/*
 * Checks the player's puzzle commands on a small board that each test wires up with rules of its
 * own: swaps by tap, pieces that slide under a drag, a dial that glows, a lock. The board joins
 * the game's library as one more symbol, so that commands can name its cells as `Board.c1`. The
 * outcome is read from the frames that the cells show.
 */
#include <nlohmann/json.hpp>

#include <fstream>

#include "host/native/Pack.h"
#include "levels/common/Tiles.h"
#include "tests/support/GameTest.h"
#include "tools/play/Interpreter.h"

namespace tarrow {
namespace {

constexpr int kCells = 4;

// The game's library, and with it a "Board": a row of cells c1 to c4 of four faces, and a button.
Library libraryWithBoard() {
  auto json = nlohmann::json::parse(std::ifstream(testPack().folder() / "library.json"));
  // The new symbols go at the end, so the cell's index is the old size, the board's is one more,
  // and the existing indices stay valid.
  const std::size_t cell = json["symbols"].size();
  json["symbols"].push_back({{"frames", kCells}, {"layers", {{{"area", {0, 0, 90, 90}}}}}});
  nlohmann::json layers;
  for (const char* name : {"c1", "c2", "c3", "c4", "button"}) {
    // Puts c1 at 100 and the button at 500; cells 90 wide leave gaps of 10.
    const std::size_t x = 100 * (layers.size() + 1);
    layers.push_back({{"name", name}, {"symbol", cell}, {"matrix", {1, 0, 0, 1, x, 100}}});
  }
  json["symbols"].push_back({{"layers", layers}});
  json["exports"]["Board"] = cell + 1;
  return Library(json.dump());
}

class PuzzleCommands : public testing::Test {
 protected:
  void play(const std::string& commands) {
    play::Interpreter(player, testPack()).run(play::Script::parse("commands", commands));
  }

  const Library library = libraryWithBoard();
  play::Player player{library, {}};
  Clip& board = player.stage().screen().add("Board");
  const std::vector<Clip*> cells = tilesOf(board, "c", kCells);
};

TEST_F(PuzzleCommands, SortsByTapsFromAnyOrderWhicheverCellIsHeld) {
  TileSwap swap;
  bool solved = false;
  for (Clip* cell : cells) {
    cell->onPress([&, cell] {
      swap.holding() ? swap.swapWith(*cell) : swap.hold(*cell);
      solved = showsFaces(board, "c", {2, 1, 3, 1});
    });
  }
  // Has to start sorted, so that next_permutation goes through all 12 orders of these faces. Each
  // is tried with no cell held and with each of the four, 60 runs in all.
  std::vector<int> faces{1, 1, 2, 3};
  do {
    for (int held = 0; held <= kCells; ++held) {
      setFaces(board, "c", faces);
      swap = {};
      solved = false;
      if (held > 0) swap.hold(*cells[held - 1]);
      play("sort Board.c tap 2 1 3 1");
      ASSERT_TRUE(solved) << testing::PrintToString(faces) << ", holding " << held;
    }
  } while (std::ranges::next_permutation(faces).found);
}

TEST_F(PuzzleCommands, SortsABoardWhosePiecesSlideUnderTheDraggedOne) {
  Clip* gap = nullptr;
  const auto slide = [&] {
    for (Clip* cell : cells) {
      if (!cell->bounds().contains(board.pointer())) continue;
      // The face under the finger moves into the gap, and the dragged face takes its place. While
      // the finger is still in the gap both are the same cell, which keeps its face.
      const int face = cell->frame();
      cell->show(gap->frame());
      std::exchange(gap, cell)->show(face);
    }
  };
  for (Clip* cell : cells) {
    cell->onPress([&, cell] {
      gap = cell;
      board.followPointer(slide, nullptr);
    });
  }
  setFaces(board, "c", {4, 3, 1, 2});
  play("sort Board.c drag");
  EXPECT_TRUE(showsFaces(board, "c", {1, 2, 3, 4}));

  // A plain drag passes over every cell on its way.
  play("drag Board.c1 Board.c4");
  // The 1 trades places with 2, 3 and 4 in turn: 2 1 3 4, then 2 3 1 4, then 2 3 4 1.
  EXPECT_TRUE(showsFaces(board, "c", {2, 3, 4, 1}));
}

TEST_F(PuzzleCommands, TurnsADialOnlyWhileItGlows) {
  Clip* lit = cells.front();
  board.every(1s, [&] {
    // `lit` is captured by reference, so a press turns the cell that glows at that moment. The
    // command has to wait until the glow reaches its own cell, or another one would turn.
    board.onPress("button", [&] { turnDial(*lit); });
    lit->setGlow(std::nullopt);
    lit = cells[static_cast<int>(player.stage().random().fraction() * kCells)];
    lit->setGlow(Glow{});
  });
  play("turn Board.c1 4 button\n turn Board.c3 2 button");
  EXPECT_TRUE(showsFaces(board, "c", {4, 1, 2, 1}));
}

TEST_F(PuzzleCommands, TurnsALockThatWasSetTooEarlyOnceRound) {
  bool solved = false;
  for (Clip* cell : cells) {
    cell->onPress([&, cell] {
      turnDial(*cell);
      solved = showsFaces(board, "c", {1, 1, 1, 1});
    });
  }
  // The board shows 1 1 1 1 from the start, but a press is what checks it. A dial must go through
  // all four faces and back to 1 for the lock to notice.
  play("dial Board.c 1 1 1 1");
  EXPECT_TRUE(solved);
}

}  // namespace
}  // namespace tarrow
