#include "tools/play/Boards.h"

#include <algorithm>

#include "levels/common/Tiles.h"
#include "tools/play/Failure.h"
#include "tools/play/Search.h"
#include "tools/play/Touching.h"

namespace tarrow::play {
namespace {

constexpr std::size_t kMostSwapsPerCell = 3;

class Board {
 public:
  Board(Player& player, std::string prefix) : player_(player), prefix_(std::move(prefix)) {}

  // The frame of each cell; none once the board has gone.
  std::vector<int> frames() const {
    std::vector<int> all;
    const Clip* first = findBest(player_.stage(), cell(0));
    while (const Clip* next = first ? first->parent()->find(nameOf(*first, all.size())) : nullptr) {
      all.push_back(next->frame());
    }
    return all;
  }

  void swap(std::size_t a, std::size_t b, Exchange exchange) {
    if (exchange == Exchange::Tap) {
      swapByTaps(a, b);
    } else {
      swapByDrag(a, b);
    }
  }

  std::string cell(std::size_t index) const { return prefix_ + std::to_string(index + 1); }

 private:
  static std::string nameOf(const Clip& first, std::size_t index) {
    return first.name().substr(0, first.name().size() - 1) + std::to_string(index + 1);
  }

  void swapByTaps(std::size_t a, std::size_t b) {
    const std::vector<int> before = frames();
    touch(player_, cell(a));
    // If a cell was held from earlier, that tap was the second of a pair.
    if (a != b && frames() == before) touch(player_, cell(b));
  }

  // In one move, since every cell that the piece passes over would slide.
  void swapByDrag(std::size_t a, std::size_t b) {
    const Point to = awaitTarget(player_, cell(b));
    player_.press(awaitTarget(player_, cell(a)));
    player_.wait(kBeat);
    player_.move(to);
    player_.release();
    player_.wait(kBeat);
  }

  Player& player_;
  std::string prefix_;
};

// The first wrong cell, and a wrong one that holds its frame. A board looks at its cells only when
// touched, so for one that is in order already it is the first cell and itself.
std::pair<std::size_t, std::size_t> nextSwap(const std::vector<int>& frames,
                                             const std::vector<int>& wanted) {
  const std::size_t wrong = std::ranges::mismatch(frames, wanted).in1 - frames.begin();
  for (std::size_t source = wrong; source < frames.size(); ++source) {
    if (frames[source] == wanted[wrong] && frames[source] != wanted[source]) return {wrong, source};
  }
  return {0, 0};
}

}  // namespace

void sortBoard(Player& player, const std::string& prefix, Exchange exchange,
               std::vector<int> wanted) {
  Board board(player, prefix);
  awaitTarget(player, board.cell(0));
  std::vector<int> frames = board.frames();
  if (wanted.empty()) wanted = facesInOrder(static_cast<int>(frames.size()));
  if (!std::ranges::is_permutation(frames, wanted)) {
    throw Failure("the cells " + prefix + "1... do not hold the wanted frames in any order");
  }

  const std::string scene(player.scene());
  for (std::size_t swaps = 0; swaps < kMostSwapsPerCell * wanted.size(); ++swaps) {
    const auto [a, b] = nextSwap(frames, wanted);
    board.swap(a, b, exchange);
    frames = board.frames();
    if (frames == wanted || frames.size() != wanted.size() || player.scene() != scene) return;
  }
  throw Failure("the cells " + prefix + "1... do not change places as they should");
}

}  // namespace tarrow::play
