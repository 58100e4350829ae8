/*
 * Maps the command words of a script to functions that take their arguments from a cursor and then
 * act on the player. Most of them read the whole line before they touch the game, so that a
 * malformed line changes nothing. Those that pick their gestures by the state of the game settle
 * it first. The ones that end in a condition leave it to that condition to report the failure.
 */
#include "tools/play/ScriptCommands.h"

#include <map>

#include "tools/play/Boards.h"
#include "tools/play/Condition.h"
#include "tools/play/Dials.h"
#include "tools/play/Failure.h"
#include "tools/play/Inventory.h"
#include "tools/play/Navigation.h"
#include "tools/play/Touching.h"
#include "tools/play/Waiting.h"

namespace tarrow::play {
namespace {

constexpr Time kLongestAwait = 20s;
// Bounds the loop in repeat, whose goal may be one that no number of touches reaches.
constexpr int kMostRepeats = 40;

// The action is a template argument, not a captured value, so each use is an ordinary function
// that fits the ScriptCommand pointer.
template <void (*action)(Player&)>
void plain(Player& player, Arguments& arguments) {
  arguments.end();
  action(player);
}

template <void (*action)(Player&, int)>
void numbered(Player& player, Arguments& arguments) {
  const int number = arguments.integer();
  arguments.end();
  action(player, number);
}

// Paths are read one at a time between touches, so when a later one fails, the earlier touches
// have already been made. The loop tests at its end, which makes a line without any path ask for
// one and fail there. There is no settling between touches, because touch waits for its own
// target.
void touchEach(Player& player, Arguments& arguments) {
  settle(player);
  do {
    touch(player, arguments.word("a path"));
  } while (!arguments.empty());
}

void use(Player& player, Arguments& arguments) {
  const int item = arguments.integer();
  const std::string& spot = arguments.word("a path");
  arguments.end();
  selectItem(player, item);
  touch(player, spot);
}

// Splits the line at "until": the path comes from the words before it, the condition from those
// after. The goal is tested before the first touch, so if it holds already, nothing is touched.
void repeat(Player& player, Arguments& arguments) {
  Arguments before = arguments.upTo("until");
  const std::string& path = before.word("a path");
  before.end();
  const Condition goal(arguments);
  settle(player);
  for (int touches = 0; touches < kMostRepeats && !goal.holds(player); ++touches) {
    touch(player, path);
    // Looks before settling as well as after, so a goal that holds only while things still move
    // ends the loop too.
    if (!goal.holds(player)) settle(player);
  }
  goal.require(player);
}

// The loop asks for a place until it has two, even when the words have run out, so a line with
// fewer fails before the press.
void dragThrough(Player& player, Arguments& arguments) {
  std::vector<Place> places;
  while (places.size() < 2 || !arguments.empty()) places.push_back(arguments.place());
  settle(player);
  drag(player, places);
}

void turnOne(Player& player, Arguments& arguments) {
  const std::string& dial = arguments.word("a path");
  const int face = arguments.integer();
  // The button may be left out; the face may not.
  const std::string button = arguments.empty() ? "" : arguments.word("a button");
  arguments.end();
  settle(player);
  turn(player, dial, face, button);
}

void dial(Player& player, Arguments& arguments) {
  const std::string& prefix = arguments.word("a prefix");
  const std::vector<int> faces = arguments.integers();
  if (faces.empty()) throw Failure("expected the dials' frames");
  settle(player);
  setDials(player, prefix, faces);
}

void sort(Player& player, Arguments& arguments) {
  const std::string& prefix = arguments.word("a prefix");
  const bool byTaps = arguments.accept("tap");
  // Exactly one of the two words has to follow the prefix, since there is no default way to
  // exchange pieces.
  if (!byTaps && !arguments.accept("drag")) throw Failure("expected tap or drag");
  std::vector<int> wanted = arguments.integers();
  settle(player);
  sortBoard(player, prefix, byTaps ? Exchange::Tap : Exchange::Drag, std::move(wanted));
}

void await(Player& player, Arguments& arguments) {
  const Condition condition(arguments);
  // The result can be dropped, because require tests the condition again and words the failure.
  // The limit counts the player's time, not real time.
  waitUntil(player, kLongestAwait, [&] { return condition.holds(player); });
  condition.require(player);
}

// The keys are views of string literals, which live as long as the program. Lambdas fit here only
// while they capture nothing. A step goes home and ignores its text, expect tests at once where
// await gives the condition time, and excuse reads a path without touching the game.
const std::map<std::string_view, ScriptCommand> kCommands{
    {"start", numbered<startLevel>},
    {"step", [](Player& player, Arguments&) { goHome(player); }},
    {"home", plain<goHome>},
    {"settle", plain<settle>},
    {"touch", touchEach},
    {"repeat", repeat},
    {"drag", dragThrough},
    {"select", numbered<selectItem>},
    {"reveal", numbered<revealItem>},
    {"use", use},
    {"close", plain<closePanel>},
    {"turn", turnOne},
    {"dial", dial},
    {"sort", sort},
    {"expect", [](Player& player, Arguments& words) { Condition(words).require(player); }},
    {"await", await},
    // Marks for those who read the script: the walkthrough, and the fairness check.
    {"clue", plain<closeAd>},
    {"excuse", [](Player&, Arguments& words) { words.word("a path"); }},
};

}  // namespace

ScriptCommand scriptCommand(std::string_view name) {
  const auto found = kCommands.find(name);
  return found == kCommands.end() ? nullptr : found->second;
}

}  // namespace tarrow::play
