/*
 * Plays a script command by command while a camera watches the player, and sorts the gestures of
 * each command into the current step. The command's verb decides which of them stay and how they
 * are shown. When the script is done, empty steps are dropped and runs of like moments are folded
 * into one picture each.
 */
#include "tools/walkthrough/Storyboard.h"

#include <algorithm>

#include "host/native/Pack.h"
#include "tools/play/Interpreter.h"
#include "tools/walkthrough/Camera.h"

namespace tarrow::walkthrough {
namespace {

using enum Moment::Kind;

constexpr std::ptrdiff_t kShortestRun = 3;

// The command's name, behind any `try` or `if ... then`.
std::string_view verbOf(const play::Command& command) {
  const auto then = std::ranges::find(command.words, "then");
  if (command.name() == "if") return *(then + 1);
  return command.words[command.name() == "try" ? 1 : 0];
}

void addSolved(Step& step, Moment last, const std::optional<DrawList>& outcome) {
  // A lock that is set dial by dial shows once.
  if (!step.empty() && step.back().kind == Solved && step.back().setting == last.setting) {
    step.pop_back();
  }
  // With an outcome, the picture already shows the lock as set, so no points are marked. Without
  // one, the picture from before the last gesture stays, and its points show what is still to do.
  if (outcome) {
    last.screen = *outcome;
    last.points.clear();
  }
  last.kind = Solved;
  step.push_back(std::move(last));
}

// Adds what a reader needs of a command's gestures. Anyone can page the bar or close a panel.
void add(Step& step, std::string_view verb, std::vector<Moment> moments, const Camera& camera) {
  if (moments.empty() || verb == "reveal" || verb == "close") return;
  Moment& last = moments.back();
  if (verb == "dial" || verb == "turn" || verb == "sort") {
    addSolved(step, std::move(last), camera.outcome());
  } else if (verb == "use" && moments.size() > 1) {
    last.kind = Use;
    // The last two gestures become one: the first point of the earlier one goes in front, so that
    // the points run from icon to spot.
    last.points.insert(last.points.begin(), moments[moments.size() - 2].points.front());
    step.push_back(std::move(last));
  } else if (verb == "select") {
    step.push_back(std::move(last));
  } else {
    std::ranges::move(moments, std::back_inserter(step));
  }
}

// Makes one picture of a run of taps on one puzzle, and of a tilt that goes by degrees.
Step folded(const Step& step) {
  Step result;
  for (auto first = step.begin(); first != step.end();) {
    auto end = std::find_if(first, step.end(), [&](const Moment& next) {
      return next.kind != first->kind || next.setting != first->setting ||
             next.leftwards != first->leftwards;
    });
    const bool folds = first->kind == Tilt || (first->kind == Taps && end - first >= kShortestRun);
    if (!folds) end = first + 1;
    Moment& moment = result.emplace_back(*first);
    while (++first != end) std::ranges::copy(first->points, std::back_inserter(moment.points));
  }
  return result;
}

}  // namespace

Storyboard Storyboard::of(const play::Script& script, const Pack& pack) {
  play::Player player(pack.library(), {.ads = false});
  play::Interpreter interpreter(player, pack);
  Camera camera(player);
  // Starts with one empty step, so that steps.back() is valid for commands ahead of the first
  // "step".
  Storyboard board{.steps = {{}}};
  for (const play::Command& command : script.commands) {
    interpreter.run(script, command);
    // Taken after every command, even if the verb then discards them, or they would be counted to
    // the next command.
    std::vector<Moment> moments = camera.take();
    const std::string_view verb = verbOf(command);
    if (verb == "start") {
      board.level = player.game().level();
    } else if (verb == "step") {
      board.steps.emplace_back();
    } else if (verb == "clue") {
      board.steps.back().push_back({.kind = Clue, .screen = player.stage().draw()});
    } else {
      add(board.steps.back(), verb, std::move(moments), camera);
    }
  }
  std::erase_if(board.steps, [](const Step& step) { return step.empty(); });
  std::ranges::transform(board.steps, board.steps.begin(), folded);
  return board;
}

}  // namespace tarrow::walkthrough
