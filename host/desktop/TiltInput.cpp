#include "host/desktop/TiltInput.h"

#include <cmath>

namespace tarrow {
namespace {

constexpr double kTremor = 0.05;  // in g: less than this counts as level

SDL_Sensor* openAccelerometer() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(i);
  }
  SDL_QuitSubSystem(SDL_INIT_SENSOR);  // or SDL would poll it instead of sleeping
  return nullptr;
}

}  // namespace

TiltInput::TiltInput() : accelerometer_(openAccelerometer(), SDL_SensorClose) {}

void TiltInput::handle(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
    const bool held = event.type == SDL_KEYDOWN;
    if (event.key.keysym.sym == SDLK_LEFT) keys_.hold(TiltRamp::Side::Left, held);
    if (event.key.keysym.sym == SDLK_RIGHT) keys_.hold(TiltRamp::Side::Right, held);
  } else if (event.type == SDL_SENSORUPDATE) {
    // SDL measures the force that holds the device up, which points away from the low side.
    const double x = -event.sensor.data[0] / SDL_STANDARD_GRAVITY;
    sensed_ = std::abs(x) < kTremor ? 0 : x;
  }
}

double TiltInput::nextReading() {
  reported_ = keys_.atRest() ? sensed_ : keys_.nextReading();
  return reported_;
}

}  // namespace tarrow
