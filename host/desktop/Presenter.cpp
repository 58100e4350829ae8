#include "host/desktop/Presenter.h"

#include <string_view>
#include <vector>

namespace tarrow {
namespace {

// The pictures are baked for this size, so a larger canvas would cost more and show no more.
constexpr PixelBox kLargestCanvas{0, 0, 1920, 1080};
// Screens that are only a little taller are still painted pixel for pixel.
constexpr PixelBox kLargestCopiedWindow{0, 0, 1920, 1200};

SDL_Rect toSdl(const PixelBox& box) { return {box.left, box.top, box.width(), box.height()}; }

// Copies the damage into the window's own pixels, without loading a graphics driver.
class CopyingPresenter : public Presenter {
 public:
  explicit CopyingPresenter(Window& window) : window_(window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }

  PixelBox canvasBox() const override { return window_.box(); }

  void present(const Bitmap& canvas, const Damage& damage) override {
    SDL_Surface* target = SDL_GetWindowSurface(window_.handle());
    if (!target) throwSdlError("cannot draw in the window");
    const Owned<SDL_Surface> source(
        SDL_CreateRGBSurfaceWithFormatFrom(canvas.row(0), canvas.width(), canvas.height(), 32,
                                           canvas.stride(), SDL_PIXELFORMAT_XRGB8888),
        SDL_FreeSurface);
    std::vector<SDL_Rect> areas;
    for (const PixelBox& box : damage) {
      SDL_Rect& area = areas.emplace_back(toSdl(box));
      SDL_BlitSurface(source.get(), &area, target, &area);
    }
    SDL_UpdateWindowSurfaceRects(window_.handle(), areas.data(), static_cast<int>(areas.size()));
  }

 private:
  Window& window_;
};

// Has the graphics card stretch the canvas to the window.
class StretchingPresenter : public Presenter {
 public:
  explicit StretchingPresenter(Window& window)
      : window_(window),
        renderer_(SDL_CreateRenderer(window.handle(), -1, 0), SDL_DestroyRenderer) {
    if (!renderer_) throwSdlError("cannot draw in the window");
  }

  PixelBox canvasBox() const override { return window_.box().intersection(kLargestCanvas); }

  void present(const Bitmap& canvas, const Damage& damage) override {
    if (textureBox_ != canvas.box()) makeTexture(canvas.box());
    for (const PixelBox& box : damage) {
      const SDL_Rect area = toSdl(box);
      SDL_UpdateTexture(texture_.get(), &area,
                        canvas.row(box.top) + box.left * sizeof(std::uint32_t), canvas.stride());
    }
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
  }

 private:
  void makeTexture(const PixelBox& box) {
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_XRGB8888,
                                     SDL_TEXTUREACCESS_STATIC, box.width(), box.height()));
    if (!texture_) throwSdlError("cannot draw in the window");
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    textureBox_ = box;
  }

  Window& window_;
  Owned<SDL_Renderer> renderer_;
  Owned<SDL_Texture> texture_{nullptr, SDL_DestroyTexture};
  PixelBox textureBox_;
};

}  // namespace

std::unique_ptr<Presenter> Presenter::forWindow(Window& window) {
  // Only under X11 has a window pixels of its own.
  const bool copies = std::string_view(SDL_GetCurrentVideoDriver()) == "x11" &&
                      kLargestCopiedWindow.contains(window.box());
  if (copies) return std::make_unique<CopyingPresenter>(window);
  return std::make_unique<StretchingPresenter>(window);
}

}  // namespace tarrow
