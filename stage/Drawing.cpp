/*
 * Flattens the tree of clips into a list of draw steps, and forecasts which pictures the tree may
 * come to need. For the list, draw() multiplies matrices and alpha down the tree and narrows the
 * view at each mask, while drawContent() adds a clip's own layers and hands its children back to
 * draw(). For the forecast, three walks over the tree feed one Forecast, which keeps the first
 * mention of each picture and so turns the order of the walks into an order of urgency.
 */
#include "stage/Drawing.h"

#include <unordered_set>

#include "stage/Library.h"
#include "stage/Stage.h"

namespace tarrow {

struct Drawing::Forecast {
  std::vector<PictureId> pictures;
  std::unordered_set<PictureId> listed;
  // Symbols whose frames have all been added, so that one shared by many clips is walked once.
  std::unordered_set<const Symbol*> exhausted;

  void addArt(const Layer& layer) {
    const auto* art = std::get_if<Layer::Art>(&layer.content);
    // insert() tells whether the picture is new, so one found by an earlier walk keeps its earlier
    // place.
    if (art && listed.insert(art->picture).second) pictures.push_back(art->picture);
  }

  void addFrame(const Symbol& symbol, int frame) {
    for (const Layer& layer : symbol.layers) {
      if (!layer.liesOn(frame)) continue;
      addArt(layer);
      const auto* instance = std::get_if<Layer::Instance>(&layer.content);
      if (instance) addFrame(*instance->symbol, instance->start);
    }
  }

  void addAllFrames(const Symbol& symbol) {
    if (!exhausted.insert(&symbol).second) return;
    for (const Layer& layer : symbol.layers) {
      addArt(layer);
      const auto* instance = std::get_if<Layer::Instance>(&layer.content);
      if (instance) addAllFrames(*instance->symbol);
    }
  }
};

DrawList Drawing::of(const Clip& screen) {
  DrawList list;
  draw(screen, Matrix{}, 1, kStageArea, list);
  return list;
}

std::vector<PictureId> Drawing::upcoming(const Clip& screen) {
  Forecast forecast;
  addPresent(screen, forecast);
  addAnticipated(screen, forecast);
  addPossible(screen, forecast);
  return std::move(forecast.pictures);
}

void Drawing::draw(const Clip& clip, Matrix matrix, float alpha, Rect view, DrawList& list) {
  alpha *= clip.alpha_;
  if (!clip.visible_ || alpha <= 0) return;
  matrix = matrix * clip.placement_.matrix();

  const std::size_t before = list.size();
  const std::optional<Rect>& mask = clip.symbol_->mask;
  if (clip.glow_) list.emplace_back(BeginGlow{*clip.glow_, clip.boundsIn(matrix)});
  if (mask) {
    // Masks nest by intersection: BeginMask carries what the masks around this clip leave of its
    // own.
    view = view.intersection(matrix.apply(*mask));
    list.emplace_back(BeginMask{view});
  }
  const std::size_t opened = list.size();
  drawContent(clip, matrix, alpha, view, list);
  // Content that added nothing takes the opening steps with it, so no empty mask or glow reaches
  // the host.
  if (list.size() == opened) return list.resize(before);
  // Closed in reverse order of opening, so the mask lies inside the glow.
  if (mask) list.emplace_back(EndMask{});
  if (clip.glow_) list.emplace_back(EndGlow{});
}

void Drawing::drawContent(const Clip& clip, const Matrix& matrix, float alpha, const Rect& view,
                          DrawList& list) {
  const auto inView = [&](const Rect& box) { return matrix.apply(box).overlaps(view); };
  for (std::size_t i = 0; i < clip.children_.size(); ++i) {
    if (clip.children_[i]) {
      draw(*clip.children_[i], matrix, alpha, view, list);
      continue;
    }
    // A slot without a child clip stands for the layer at the same index, and paints only if that
    // layer is art on the current frame.
    const Layer& layer = clip.symbol_->layers[i];
    const auto* art = std::get_if<Layer::Art>(&layer.content);
    if (art && layer.liesOn(clip.frame_) &&
        inView(clip.stage_->library().pictures()[art->picture].box)) {
      list.emplace_back(DrawPicture{art->picture, matrix, alpha});
    }
  }
  if (clip.textStyle_ && !clip.text_.empty() && inView(clip.textStyle_->box)) {
    list.emplace_back(DrawText{clip.text_, *clip.textStyle_, matrix, alpha});
  }
  if (clip.line_.points.size() > 1) list.emplace_back(DrawLine{clip.line_, matrix, alpha});
}

void Drawing::addPresent(const Clip& clip, Forecast& forecast) {
  for (const Layer& layer : clip.symbol_->layers) {
    if (layer.liesOn(clip.frame_)) forecast.addArt(layer);
  }
  for (const Clip* child : clip.children()) addPresent(*child, forecast);
}

void Drawing::addAnticipated(const Clip& clip, Forecast& forecast) {
  for (const Symbol* symbol : clip.anticipated_) forecast.addFrame(*symbol, 1);
  for (const Clip* child : clip.children()) addAnticipated(*child, forecast);
}

void Drawing::addPossible(const Clip& clip, Forecast& forecast) {
  for (const Clip* child : clip.children()) addPossible(*child, forecast);
  forecast.addAllFrames(*clip.symbol_);
}

}  // namespace tarrow
