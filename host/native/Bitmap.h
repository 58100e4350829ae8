/*
 * Wraps a Cairo image surface in a shared pointer, so that copies are cheap and the last one frees
 * the pixels. Size and stride are asked of Cairo each time rather than stored. Code that writes
 * pixels directly goes through row() and then reports it, because Cairo may otherwise go on using
 * what it remembers of the surface.
 */
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "host/native/PixelBox.h"

namespace tarrow {

// Pixels in memory, clear at first. Copies share them.
class Bitmap {
 public:
  enum class Format {
    Opaque = CAIRO_FORMAT_RGB24,        // 0x??RRGGBB
    Translucent = CAIRO_FORMAT_ARGB32,  // 0xAARRGGBB, premultiplied
    Coverage = CAIRO_FORMAT_A8,
  };

  Bitmap(Format format, int width, int height)
      : surface_(cairo_image_surface_create(static_cast<cairo_format_t>(format), width, height),
                 cairo_surface_destroy) {}

  cairo_surface_t* surface() const { return surface_.get(); }
  int width() const { return cairo_image_surface_get_width(surface()); }
  int height() const { return cairo_image_surface_get_height(surface()); }
  PixelBox box() const { return {0, 0, width(), height()}; }
  int stride() const { return cairo_image_surface_get_stride(surface()); }
  // Cairo pads rows to whole 32-bit words, so a Coverage row 5 pixels wide takes 8 bytes, not 5.
  std::size_t byteCount() const { return static_cast<std::size_t>(stride()) * height(); }

  // Whoever writes through this calls noteChange() afterwards.
  std::uint8_t* row(int y) const {
    return cairo_image_surface_get_data(surface()) + static_cast<std::ptrdiff_t>(y) * stride();
  }
  void noteChange() { cairo_surface_mark_dirty(surface()); }
  // Not for Format::Coverage.
  std::uint32_t pixel(int x, int y) const { return reinterpret_cast<std::uint32_t*>(row(y))[x]; }

 private:
  std::shared_ptr<cairo_surface_t> surface_;
};

}  // namespace tarrow
