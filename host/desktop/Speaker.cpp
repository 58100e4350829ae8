/*
 * Opens the sound device at the first request for music and plays one piece at a time, over and
 * over.
 */
#include "host/desktop/Speaker.h"

#include "host/desktop/Log.h"

namespace tarrow {
namespace {

constexpr int kSamplesPerBuffer = 4096;  // music needs no quick response, and this wakes us seldom
constexpr int kForEver = -1;

bool openDevice() {
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS,
                    kSamplesPerBuffer) == 0) {
    return true;
  }
  logLine(std::string("playing without sound: ") + Mix_GetError());
  return false;
}

}  // namespace

Speaker::~Speaker() {
  // Members are destroyed only after this body, which would free the music when the mixer is
  // already closed.
  music_.reset();
  if (hasDevice_.value_or(false)) Mix_CloseAudio();
}

void Speaker::loop(const std::string& name) {
  // A failure is remembered too, so the device is tried only once.
  if (!hasDevice_) hasDevice_ = openDevice();
  if (!*hasDevice_) return;
  music_.reset(Mix_LoadMUS((packFolder_ / (name + ".ogg")).c_str()));
  if (!music_ || Mix_PlayMusic(music_.get(), kForEver) != 0) {
    logLine("cannot play " + name + ": " + Mix_GetError());
  }
}

}  // namespace tarrow
