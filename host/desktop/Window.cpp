/*
 * Opens the window, at the stage's size or over the first display, and converts its coordinates to
 * the stage's. The size is asked of SDL each time instead of being stored, so resizing needs no
 * bookkeeping here.
 */
#include "host/desktop/Window.h"

namespace tarrow {
namespace {

// It opens at the size that it will keep, so that no picture is decoded twice.
SDL_Window* openWindow(bool windowed) {
  const PixelBox stage = PixelBox::nearest(kStageArea);
  SDL_Rect size{0, 0, stage.width(), stage.height()};
  if (!windowed) SDL_GetDisplayBounds(0, &size);
  SDL_Window* window = SDL_CreateWindow(
      "Escape from Tarrow House", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
      windowed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (!window) throwSdlError("cannot open a window");
  return window;
}

}  // namespace

Window::Window(bool windowed)
    : windowed_(windowed),
      window_(openWindow(windowed), SDL_DestroyWindow),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor) {}

PixelBox Window::box() const {
  PixelBox box;
  SDL_GetWindowSize(handle(), &box.right, &box.bottom);
  return box;
}

Point Window::toStage(int x, int y) const {
  const PixelBox window = box();
  // Each axis is scaled on its own, as the stage is stretched to the window: the middle of the
  // window is the middle of the stage, whatever the window's shape.
  return {kStageArea.w * static_cast<float>(x) / static_cast<float>(window.width()),
          kStageArea.h * static_cast<float>(y) / static_cast<float>(window.height())};
}

void Window::fillScreen() {
  if (!windowed_) SDL_SetWindowFullscreen(handle(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::showHand(bool hand) {
  // The hand is null if SDL could not create it; the default cursor then serves for buttons too.
  SDL_Cursor* cursor = hand && hand_ ? hand_.get() : SDL_GetDefaultCursor();
  // The screen calls this each time it shows the stage, so an unchanged cursor is left alone.
  if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
}

}  // namespace tarrow
