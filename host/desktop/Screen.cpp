/*
 * Paints the stage on a canvas of the size that the presenter asks for, and presents only the
 * damaged parts.
 */
#include "host/desktop/Screen.h"

#include <malloc.h>

#include <utility>

namespace tarrow {

Screen::Screen(const Pack& pack, Window& window)
    : pack_(pack), window_(window), presenter_(Presenter::forWindow(window)) {
#ifdef __GLIBC__
  // Dropped pictures go back to the system, instead of leaving holes in each decoder's heap.
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
#endif
}

void Screen::show(const Stage& stage) {
  fitCanvasToWindow();
  Damage damage = painter_->paint(stage.draw());
  // The painter runs even when the window has lost its contents; its damage is then replaced by
  // the whole canvas.
  if (std::exchange(invalid_, false)) damage = {painter_->canvas().box()};
  if (!damage.empty()) presenter_->present(painter_->canvas(), damage);
  window_.showHand(stage.pointer().overButton());

  // Upcoming pictures are announced once for each arrangement, not at every frame.
  if (foreseen_ != stage.arrangement()) {
    foreseen_ = stage.arrangement();
    painter_->expect(stage.upcomingPictures());
  }
}

void Screen::fitCanvasToWindow() {
  const PixelBox box = presenter_->canvasBox();
  if (painter_ && painter_->canvas().box() == box) return;
  painter_.emplace(pack_, box.width(), box.height());
  // The new painter has been told of no upcoming pictures, and its canvas has not been presented.
  foreseen_.reset();
  invalidate();
}

}  // namespace tarrow
