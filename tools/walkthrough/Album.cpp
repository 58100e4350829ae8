/*
 * Paints screens at one common size and stores them as numbered WebP files in a folder that the
 * constructor empties. The size follows from the number of pictures announced, so that all
 * together stay near a fixed count of pixels. A screen equal to an earlier one is not painted
 * again but gets the earlier file's name.
 */
#include "tools/walkthrough/Album.h"

#include <webp/encode.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace tarrow::walkthrough {
namespace {

constexpr float kQuality = 70;
// At this quality, about 2 MB.
constexpr double kPixelsInAll = 32e6;
constexpr int kWidest = 960;

int heightFor(int width) { return static_cast<int>(width * kStageArea.h / kStageArea.w); }

// With 99 pictures on a 1280 by 720 stage, each may have 320000 pixels, which gives a width of
// 754, cut to 752, and a height of 423. Up to 60 pictures get the full 960. The + 1 keeps the
// division valid for no pictures.
int widthFor(std::size_t pictures) {
  const double width = std::sqrt(kPixelsInAll / (pictures + 1) * kStageArea.w / kStageArea.h);
  return std::min(kWidest, static_cast<int>(width) / 16 * 16);
}

// libwebp calls this repeatedly with pieces of the file; returning 0 makes the encoder give up.
int append(const std::uint8_t* bytes, std::size_t count, const WebPPicture* picture) {
  auto& file = *static_cast<std::ofstream*>(picture->custom_ptr);
  return file.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(count))
      .good();
}

void saveWebp(const Bitmap& canvas, const std::filesystem::path& path) {
  std::ofstream file(path, std::ios::binary);
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, kQuality) || !WebPPictureInit(&picture)) {
    throw std::runtime_error("libwebp is of another version");
  }
  picture.width = canvas.width();
  picture.height = canvas.height();
  picture.writer = append;
  picture.custom_ptr = &file;
  const bool saved = WebPPictureImportBGRX(&picture, canvas.row(0), canvas.stride()) &&
                     WebPEncode(&config, &picture) && file.flush();
  // The import allocates memory that the picture owns, so it is freed before the throw below can
  // leave the function.
  WebPPictureFree(&picture);
  if (!saved) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

Album::Album(const Pack& pack, std::filesystem::path folder, std::size_t pictures)
    : folder_(std::move(folder)),
      painter_(pack, widthFor(pictures), heightFor(widthFor(pictures))) {
  // The parameter has been moved from by now, so only folder_ holds the path.
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
}

std::string Album::add(const DrawList& screen) {
  const auto found = std::ranges::find(screens_, screen);
  // A screen not found lies at the end, so it gets the next number: after two different screens,
  // the third becomes 3.webp.
  const std::string name = std::to_string(found - screens_.begin() + 1) + ".webp";
  if (found == screens_.end()) {
    screens_.push_back(screen);
    painter_.paint(screen);
    saveWebp(painter_.canvas(), folder_ / name);
  }
  return (folder_.filename() / name).generic_string();
}

}  // namespace tarrow::walkthrough
