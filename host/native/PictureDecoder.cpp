/*
 * Works out how large a picture is on the canvas and has WebP decode and scale it in one go,
 * straight into the bitmap's memory. Cache and decoder both size pictures with boxOf(), so the
 * budget matches what decode() allocates.
 */
#include "host/native/PictureDecoder.h"

#include <webp/decode.h>

#include <bit>

namespace tarrow {
namespace {

constexpr float kBakedPixelsPerUnit = 1.5F;

static_assert(std::endian::native == std::endian::little, "Bitmaps are decoded as B, G, R, A");

}  // namespace

PixelBox PictureDecoder::boxOf(PictureId id) const {
  const Picture& picture = pack_.library().pictures()[id];
  // Opaque pictures round up, so that no seam opens between two that meet.
  const float rounding = picture.opaque ? 0.99F : 0.5F;
  // At a scale of 1.002, 150 baked pixels come to 100.2: an opaque picture gets 101 pixels,
  // another 100. An exact 100 stays 100 for both, and a tiny picture keeps at least one pixel.
  const auto scaled = [rounding](int baked, float scale) {
    const float exact = static_cast<float>(baked) * scale / kBakedPixelsPerUnit;
    return std::max(1, static_cast<int>(exact + rounding));
  };
  return {0, 0, scaled(picture.width, stageToCanvas_.a), scaled(picture.height, stageToCanvas_.d)};
}

std::optional<Bitmap> PictureDecoder::decode(PictureId id) const {
  const Picture& picture = pack_.library().pictures()[id];
  const PixelBox box = boxOf(id);
  Bitmap bitmap(picture.opaque ? Bitmap::Format::Opaque : Bitmap::Format::Translucent, box.width(),
                box.height());

  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config)) return std::nullopt;
  config.options.use_scaling = box.width() != picture.width || box.height() != picture.height;
  config.options.scaled_width = box.width();
  config.options.scaled_height = box.height();
  // The small "rgb" letters with a capital A mean that colours are premultiplied by alpha, as
  // Cairo expects.
  config.output.colorspace = MODE_bgrA;
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {bitmap.row(0), bitmap.stride(), bitmap.byteCount()};

  const std::string bytes = pack_.pictureBytes(id);
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  // Bytes that could not be read arrive here as an empty string, which fails like a damaged image.
  if (WebPDecode(data, bytes.size(), &config) != VP8_STATUS_OK) return std::nullopt;
  bitmap.noteChange();
  return bitmap;
}

}  // namespace tarrow
