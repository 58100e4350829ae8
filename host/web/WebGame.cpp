/*
 * Runs the game on behalf of the page and answers it in JSON. Advancing moves the stage from frame
 * to frame and follows each whole frame with a tilt reading, from the arrows or else the sensor.
 * What was last drawn or arranged is kept, so that a repeated question costs the page nothing to
 * process.
 */
#include "host/web/WebGame.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "host/web/DrawListJson.h"

namespace tarrow {

// game_ is built from library_ and devices_, so the header must go on declaring those two before
// it.
WebGame::WebGame(const std::string& library, emscripten::val devices, std::uint32_t seed, bool ads)
    : library_(library), devices_(devices), game_(library_, devices_.all(), {seed, ads}) {}

// Frame by frame, so that tilt does not depend on how often the screen refreshes.
void WebGame::advance(double milliseconds) {
  Stage& stage = game_.stage();
  const std::chrono::duration<double, std::milli> elapsed(milliseconds);
  const Time until = stage.now() + std::chrono::round<Time>(elapsed);
  // A frame that falls exactly on `until` still runs in this call.
  while (frameAfter(stage.now()) <= until) {
    stage.advance(frameAfter(stage.now()) - stage.now());
    sendTilt();
  }
  // The rest is shorter than a frame and sends no tilt; the next call carries on from there.
  stage.advance(until - stage.now());
}

void WebGame::setArrows(bool left, bool right) {
  arrows_.hold(TiltRamp::Side::Left, left);
  arrows_.hold(TiltRamp::Side::Right, right);
}

void WebGame::sendTilt() {
  // Arrows outrank the sensor until they are at rest. With no sensor reading either, the stage is
  // told nothing.
  const std::optional<double> reading = arrows_.atRest() ? sensor_ : arrows_.nextReading();
  if (reading) game_.stage().tilt(*reading);
}

std::string WebGame::newDrawList() {
  DrawList list = game_.stage().draw();
  if (list == drawn_) return {};
  drawn_ = std::move(list);
  return toJson(drawn_);
}

std::string WebGame::newUpcomingPictures() {
  const Stage& stage = game_.stage();
  // Stores the new value while comparing the old one. On the first call nothing is stored yet,
  // which counts as a change.
  if (std::exchange(arrangement_, stage.arrangement()) == stage.arrangement()) return {};
  return nlohmann::json(stage.upcomingPictures()).dump();
}

std::string WebGame::state() {
  const Stage& stage = game_.stage();
  const Point at = stage.pointer().position();
  const nlohmann::json state = {
      {"page", game_.page()},
      {"level", game_.level()},
      {"tilt", stage.accelerationX()},
      {"finger", {{"x", at.x}, {"y", at.y}, {"down", stage.pointer().isDown()}}}};
  return state.dump();
}

}  // namespace tarrow
