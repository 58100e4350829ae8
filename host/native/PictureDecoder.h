#pragma once

#include <optional>

#include "host/native/Bitmap.h"
#include "host/native/Pack.h"

namespace tarrow {

// Turns the pack's pictures into bitmaps for one size of canvas. A picture that is drawn as it was
// placed in the assets then needs no scaling. Any thread may use it.
class PictureDecoder {
 public:
  PictureDecoder(const Pack& pack, const Matrix& stageToCanvas)
      : pack_(pack), stageToCanvas_(stageToCanvas) {}

  const Pack& pack() const { return pack_; }
  // The box of the bitmap that decode() gives.
  PixelBox boxOf(PictureId id) const;
  // Nothing if the picture is damaged.
  std::optional<Bitmap> decode(PictureId id) const;

 private:
  const Pack& pack_;
  Matrix stageToCanvas_;
};

}  // namespace tarrow
