/*
 * Converts between canvases, whose colours are premultiplied, and WebP data. Encoding works on a
 * copy of the pixels: it divides the alpha out, lends clear pixels a nearby colour, raises the
 * alpha to full for an opaque picture and gathers the output in a string. That order counts, since
 * clear pixels are recognised by being zero. Decoding has the library premultiply and write
 * straight into a new canvas.
 */
#include "tools/bake/pictures/Webp.h"

#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <stdexcept>

namespace tarrow::bake {
namespace {

constexpr uint32_t kColorBits = 0xffffff;

uint32_t unpremultiplied(uint32_t pixel) {
  const uint32_t alpha = alphaOf(pixel);
  if (alpha == 0 || alpha == 255) return pixel;
  const auto channel = [&](int shift) {
    // A channel of 64 under an alpha of 128 becomes (16320 + 64) / 128 = 128; adding half the
    // alpha rounds to the nearest.
    return std::min(255U, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// Gives clear pixels the colour of a painted neighbour. Left black, they would darken the edges
// when colours are averaged, both in the encoder and on the screen.
void spreadColors(std::vector<uint32_t>& pixels, int width) {
  const std::ptrdiff_t count = std::ssize(pixels);
  for (int round = 0; round < 2; ++round) {
    // Reading from a snapshot moves colours by one pixel a round. In the second round, pixels
    // filled in the first pass their colour on.
    const std::vector<uint32_t> before = pixels;
    for (std::ptrdiff_t at = 0; at < count; ++at) {
      if (before[at] != 0) continue;
      uint32_t strongest = 0;
      for (std::ptrdiff_t next : {at - 1, at + 1, at - width, at + width}) {
        // The alpha is the highest byte, so the most opaque neighbour wins.
        if (next >= 0 && next < count) strongest = std::max(strongest, before[next]);
      }
      pixels[at] = strongest & kColorBits;
    }
  }
}

int appendToString(const uint8_t* data, size_t size, const WebPPicture* picture) {
  static_cast<std::string*>(picture->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
  return 1;
}

}  // namespace

std::string encodeWebp(const Canvas& image, float quality, bool opaque) {
  std::vector<uint32_t> pixels(image.row(0), image.row(image.height()));
  for (uint32_t& pixel : pixels) pixel = unpremultiplied(pixel);
  spreadColors(pixels, image.width());
  if (opaque) {
    for (uint32_t& pixel : pixels) pixel |= ~kColorBits;
  }

  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, quality) || !WebPPictureInit(&picture)) {
    throw std::runtime_error("the WebP library is of the wrong version");
  }
  config.use_sharp_yuv = 1;
  std::string data;
  picture.use_argb = 1;
  picture.width = picture.argb_stride = image.width();
  picture.height = image.height();
  // The encoder borrows this memory and WebPPictureFree leaves it alone, so the vector has to
  // outlive the encoding.
  picture.argb = pixels.data();
  picture.writer = appendToString;
  picture.custom_ptr = &data;
  const bool encoded = WebPEncode(&config, &picture);
  WebPPictureFree(&picture);
  if (!encoded) throw std::runtime_error("cannot encode the picture");
  return data;
}

Canvas decodeWebp(std::string_view data) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
  WebPDecoderConfig config;
  if (WebPInitDecoderConfig(&config) &&
      WebPGetFeatures(bytes, data.size(), &config.input) == VP8_STATUS_OK) {
    Canvas image(config.input.width, config.input.height);
    // Premultiplied, with blue in the first byte, which on a little-endian machine is the
    // 0xaarrggbb of a canvas.
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<uint8_t*>(image.row(0)), image.width() * 4,
                            size_t(image.width()) * image.height() * 4};
    if (WebPDecode(bytes, data.size(), &config) == VP8_STATUS_OK) return image;
  }
  throw std::runtime_error("cannot decode a picture");
}

}  // namespace tarrow::bake
