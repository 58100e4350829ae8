/*
 * Turns a draw list into figures, finds where they differ from those painted last, and repaints
 * only these areas of the canvas. The canvas and shown_ go together: each paint() relies on the
 * canvas still holding what shown_ describes.
 */
#include "host/native/Painter.h"

#include <stdexcept>
#include <utility>

namespace tarrow {
namespace {

// Memory for decoded pictures, in canvases: enough for the largest room and the shell's pages.
// At 1280 x 720 that is 147 MB.
constexpr std::size_t kCanvasesOfPictures = 40;

// Goes down into glowing shapes, whose parts may hold pictures or further shapes. A picture drawn
// twice is listed twice; the cache counts it once.
void listPictures(const std::vector<Figure>& figures, std::vector<PictureId>& pictures) {
  for (const Figure& figure : figures) {
    if (const auto* placed = std::get_if<PlacedPicture>(&figure.content)) {
      pictures.push_back(placed->picture);
    } else if (const auto* transformed = std::get_if<DrawPicture>(&figure.content)) {
      pictures.push_back(transformed->picture);
    } else if (const auto* shape = std::get_if<GlowingShape>(&figure.content)) {
      listPictures(shape->parts, pictures);
    }
  }
}

}  // namespace

// Members are built in the order of their declaration, and later ones use earlier ones: the
// decoder takes the matrix, and the budget takes the canvas's size.
Painter::Painter(const Pack& pack, int width, int height)
    : canvas_(Bitmap::Format::Opaque, width, height),
      stageToCanvas_{.a = static_cast<float>(width) / kStageArea.w,
                     .d = static_cast<float>(height) / kStageArea.h},
      decoder_(pack, stageToCanvas_),
      pictures_(decoder_, kCanvasesOfPictures * canvas_.byteCount()),
      compositor_(pack.library(), pictures_) {}

Damage Painter::paint(const DrawList& list) {
  std::vector<Figure> figures = figuresOf(list, stageToCanvas_, decoder_);
  std::vector<PictureId> pictures;
  listPictures(figures, pictures);
  // Comes before the repainting, so that the workers can start on missing pictures while the first
  // areas are painted.
  pictures_.require(std::move(pictures));

  Damage damage = damageBetween(shown_, figures);
  for (const PixelBox& area : damage) compositor_.repaint(canvas_, area, figures);
  shown_ = std::move(figures);
  return damage;
}

void Painter::expect(std::vector<PictureId> pictures) { pictures_.expect(std::move(pictures)); }

void Painter::savePng(const std::filesystem::path& path) const {
  if (cairo_surface_write_to_png(canvas_.surface(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace tarrow
