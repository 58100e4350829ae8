/*
 * Paints one element of an SVG file as a Canvas, on one frame or on a sheet of all its frames. The
 * subject is read into a Symbol, posesOf says what it shows on the frames asked for, the oven
 * bakes the drawings in those poses, and each pose is painted into a cell of the page. Anything
 * not shown on the stage as an export is read twice: first to learn its size, then at the scale
 * that the grid settled on.
 */
#include "tools/bake/preview/Preview.h"

#include <algorithm>

#include "tools/bake/base/Words.h"
#include "tools/bake/clips/ClipReader.h"
#include "tools/bake/preview/Painter.h"

namespace tarrow::bake {
namespace {

constexpr Box kContactSheet{0, 0, 1920, 1440};

// An id wins over an export name with the same text, since the exports are searched only after
// find has failed.
const Element& findSubject(const PreviewRequest& request, Sources& sources) {
  const Document& document = sources.load(request.file);
  if (request.id.empty()) return document.root();
  if (const Element* element = document.find(request.id)) return *element;
  for (const Element* element : document.exports()) {
    if (element->get("data-export") == request.id) return *element;
  }
  throw std::runtime_error(request.file.string() + " has no id " + inQuotes(request.id));
}

std::vector<std::string> framesToShow(const PreviewRequest& request, const Timeline& timeline) {
  if (!request.allFrames) return {request.frame};
  std::vector<std::string> frames;
  for (int frame = 1; frame <= timeline.length(); ++frame) frames.push_back(std::to_string(frame));
  return frames;
}

// If several labels sit on the frame, only the first in the order of labels() is shown, as in "3
// open".
std::string captionOf(int frame, const Timeline& timeline) {
  for (const auto& [label, labelled] : timeline.labels()) {
    if (labelled == frame) return std::to_string(frame) + ' ' + label;
  }
  return std::to_string(frame);
}

std::vector<const Drawing*> drawingsIn(const std::vector<Pose>& poses) {
  std::vector<const Drawing*> drawings;
  for (const Pose& pose : poses) {
    for (const Sight& sight : pose) {
      if (const auto* drawing = std::get_if<const Drawing*>(&sight.what)) {
        drawings.push_back(*drawing);
      }
    }
  }
  return drawings;
}

// Plans are matched to drawings by position. This loop must walk the sights in the same order as
// drawingsIn and take one plan per drawing, even an empty one; areas and texts take none.
Box boundsOf(const std::vector<Pose>& poses, const Oven& oven) {
  const auto plans = oven.plan(drawingsIn(poses));
  auto plan = plans.begin();
  Box bounds;
  for (const Pose& pose : poses) {
    for (const Sight& sight : pose) {
      Box box;
      if (const auto* area = std::get_if<const TouchArea*>(&sight.what)) {
        box = (*area)->box;
      } else if (const auto* text = std::get_if<const TextField*>(&sight.what)) {
        box = (*text)->box;
      } else if (const auto& planned = *plan++) {
        box = planned->region;
      }
      box = sight.toRoot.bounds(box);
      // Only what the masks let through counts, so a large picture behind a small mask does not
      // enlarge the view.
      for (const Crop& mask : sight.masks) box = box.intersected(mask.bounds());
      bounds = bounds.united(box);
    }
  }
  return bounds.empty() ? kStage : bounds;
}

// Rows and columns of equal cells, as large as the page allows.
struct Grid {
  int columns = 1, rows = 1;
  double scale = 0;

  Grid(int cells, const Box& cell, const Box& page) {
    // Ten cells of 100 by 100 on a page of 1920 by 1440: three across need four rows and fit at
    // 3.6, four across need three and fit at 4.8, five across need two and fit at 3.84, so four by
    // three wins. On a tie the fewer columns stay.
    for (int across = 1; across <= cells; ++across) {
      const int down = (cells + across - 1) / across;
      const double fit =
          std::min(page.width() / across / cell.width(), page.height() / down / cell.height());
      if (fit > scale) std::tie(columns, rows, scale) = std::tuple(across, down, fit);
    }
  }
};

Canvas paintCell(const Pose& pose, const BakedPictures& pictures, const Box& view, double scale,
                 bool areas) {
  const double density = scale * kPixelsPerUnit;
  const auto pixels = [&](double length) {
    return std::max(1, int(std::lround(length * density)));
  };
  Canvas cell(pixels(view.width()), pixels(view.height()));
  cairo_set_source_rgb(cell.context(), 0.36, 0.35, 0.38);
  cairo_paint(cell.context());
  const Matrix toPixels =
      Matrix::scaling(density, density) * Matrix::translation(-view.left, -view.top);
  paintPose(pose, pictures, toPixels, cell);
  if (areas) outlineAreas(pose, toPixels, cell);
  return cell;
}

}  // namespace

Canvas preview(const PreviewRequest& request, const Oven& oven) {
  Sources sources;
  ClipReader reader(sources);
  const Element& subject = findSubject(request, sources);
  const bool isSheet = !subject.parent && !subject.has("data-export");
  const bool onStage = subject.has("data-export") && !request.fit;
  const auto read = [&](const Matrix& toStage) {
    return isSheet ? reader.readSheet(subject, toStage) : reader.read(subject, toStage);
  };

  Symbol symbol = read({});
  const auto frames = framesToShow(request, symbol.timeline);
  auto poses = posesOf(symbol, frames, request.changes);
  Box view = kStage;
  if (!onStage)
    view = isSheet && subject.has("viewBox") ? subject.box("viewBox") : boundsOf(poses, oven);
  const Grid grid(int(frames.size()), view, request.allFrames ? kContactSheet : kStage);
  // An export keeps the game's own pictures; anything else is baked at the size it is shown.
  const double scale = onStage ? 1 : grid.scale;
  // The matrix is the one paintCell applies, apart from kPixelsPerUnit. The poses are taken again
  // so that they show the drawings of the second reading.
  if (!onStage) {
    symbol = read(Matrix::scaling(scale, scale) * Matrix::translation(-view.left, -view.top));
    poses = posesOf(symbol, frames, request.changes);
  }
  const BakedPictures pictures = oven.bake(drawingsIn(poses));

  const int width = std::max(1, int(std::lround(view.width() * grid.scale)));
  const int height = std::max(1, int(std::lround(view.height() * grid.scale)));
  Canvas page(width * grid.columns, height * grid.rows);
  // Poses fill the page row by row: with four columns, index 5 lands in the second column of the
  // second row.
  for (int index = 0; index < std::ssize(poses); ++index) {
    const int x = index % grid.columns * width, y = index / grid.columns * height;
    page.draw(paintCell(poses[index], pictures, view, scale, request.areas),
              Box::sized(x, y, width, height));
    // index + 1 is the frame's number only because framesToShow lists all frames in order from 1.
    if (request.allFrames) paintCaption(captionOf(index + 1, symbol.timeline), x, y, page);
  }
  return page;
}

}  // namespace tarrow::bake
