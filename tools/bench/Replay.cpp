/*
 * Turns scripts into gestures with a player that has no screen, then replays these on a real one
 * and times them. Presses, releases and moves are timed one by one, while waits are cut into
 * frames.
 */
#include "tools/bench/Replay.h"

#include <thread>

#include "tools/play/Interpreter.h"
#include "tools/play/Trace.h"

namespace tarrow::bench {

using play::Gesture;

std::vector<Gesture> gesturesOf(const std::vector<play::Script>& scripts, const Pack& pack) {
  play::Player player(pack.library(), {});
  play::Trace trace;
  player.watch(trace);
  play::Interpreter interpreter(player, pack);
  for (const play::Script& script : scripts) interpreter.run(script);
  return trace.gestures();
}

void Replay::play(const std::vector<Gesture>& gestures) {
  play::Player player(pack_.library(), {});
  screen_.show(player.stage());
  for (const Gesture& gesture : gestures) {
    if (gesture.kind == Gesture::Kind::Wait) {
      wait(player, gesture.length);
      continue;
    }
    const Clock::time_point start = Clock::now();
    player.perform(gesture);
    screen_.show(player.stage());
    (gesture.kind == Gesture::Kind::Move ? frames : touches).addSince(start);
  }
  player.raiseFaults();
}

void Replay::wait(play::Player& player, Time length) {
  Stage& stage = player.stage();
  const Time until = stage.now() + length;
  while (stage.now() < until) {
    // Stops at the next frame or at the end of the wait, whichever comes first.
    const Time step = std::min(until, frameAfter(stage.now())) - stage.now();
    const DrawList before = stage.draw();
    const Clock::time_point start = Clock::now();
    player.wait(step);
    screen_.show(stage);
    // Steps that change nothing on the stage are left out, as they would pull the percentiles
    // down.
    if (stage.draw() != before) frames.addSince(start);
    SDL_PumpEvents();
    // Holds real time to virtual time; a step that took too long returns at once.
    std::this_thread::sleep_until(start + step);
  }
}

}  // namespace tarrow::bench
