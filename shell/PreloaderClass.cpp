/*
 * Lets a counter follow the loaded percentage, then sends the parent on to frame 2 one second
 * after it reaches 100.
 */
#include "shell/PreloaderClass.h"

#include <cmath>

namespace tarrow {

PreloaderClass::PreloaderClass(const App& app) : app_(app) {
  onFrame(1, [this] { on(Notice::Frame, [this] { loadStep(); }); });
}

void PreloaderClass::loadStep() {
  const long txtPerct = std::lround(app_.loaded() * 100);
  if (txtPerct > loadedval) ++loadedval;
  if (loadedval < 100) return;
  // Otherwise each later frame would set another one-second timer.
  on(Notice::Frame, nullptr);
  after(1s, [this] { loadCompleteFun(); });
}

void PreloaderClass::loadCompleteFun() {
  if (onStage()) parent()->playFrom(2);
}

}  // namespace tarrow
