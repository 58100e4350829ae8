/*
 * Builds a clip's layers from back to front. Art waits in pieces_ until something that cannot join
 * it arrives; the open drawing is then closed first, which keeps the order of layers.
 * closeDrawing() splits the pieces into parts by their crops, and compose() writes each part as
 * nested groups around <use> elements. finish() closes the last drawing and moves the layers out,
 * so it must be the last call.
 */
#include "tools/bake/clips/LayerStack.h"

#include <algorithm>

#include "tools/bake/base/Words.h"

namespace tarrow::bake {
namespace {

bool merges(const Setting& one, const Setting& other) {
  return one.frames == other.frames && one.touchable == other.touchable &&
         one.resolution == other.resolution;
}

double magnification(const Matrix& matrix) { return std::max(matrix.scaleX(), matrix.scaleY()); }

}  // namespace

void LayerStack::addArt(const Definition& art, const Setting& setting, const Location& where) {
  if (!pieces_.empty() && !merges(pieces_.back().setting, setting)) closeDrawing();
  pieces_.push_back({&art, setting, where});
}

void LayerStack::addArea(const Box& box, const Setting& setting) {
  const Box area = toClip(setting).bounds(setting.cropped(box));
  // An area that is cropped away leaves the drawing open, so the art before and after it can still
  // merge.
  if (area.empty()) return;
  closeDrawing();
  layers_.push_back({setting.frames, TouchArea{area}});
}

void LayerStack::addInstance(Instance instance, const Frames& frames) {
  closeDrawing();
  for (const Layer& layer : layers_) {
    const auto* other = std::get_if<Instance>(&layer.content);
    // Unnamed instances cannot clash, and a name may return on other frames. Frames 1-5 and 6-9
    // pass, while 1-5 and 5-9 fail on frame 5.
    if (!other || other->name.empty() || other->name != instance.name) continue;
    if (const Frames shared = layer.frames.intersected(frames); !shared.empty()) {
      throw AssetError(instance.where, "duplicate name " + inQuotes(instance.name) + " on frame " +
                                           std::to_string(shared.ranges().front().first) +
                                           ", first at " + other->where.text());
    }
  }
  layers_.push_back({frames, std::move(instance)});
}

std::vector<Layer> LayerStack::finish() {
  closeDrawing();
  return std::move(layers_);
}

void LayerStack::closeDrawing() {
  if (pieces_.empty()) return;
  // The first piece speaks for all of them here, since addArt() lets in only pieces that agree on
  // these values.
  const Setting& setting = pieces_.front().setting;
  Drawing drawing{{}, toStage_, setting.resolution, setting.touchable, pieces_.front().where};
  for (auto first = pieces_.cbegin(); first != pieces_.cend();) {
    const auto last = std::find_if(first, pieces_.cend(), [&](const Piece& piece) {
      // Crops are compared by pointer, so equal rectangles taken from different elements still
      // begin a new part.
      return piece.setting.crops != first->setting.crops;
    });
    drawing.parts.push_back(compose(first, last));
    first = last;
  }
  layers_.push_back({setting.frames, std::move(drawing)});
  pieces_.clear();
}

Drawing::Part LayerStack::compose(Pieces::const_iterator first, Pieces::const_iterator last) const {
  Drawing::Part part;
  for (const auto& crop : first->setting.crops) {
    part.crops.push_back({crop->box, fromStage_ * crop->placement});
  }

  // Neighbours share the groups of the effects they have in common, as they do in the source.
  Markup& markup = part.markup;
  // The effects whose <g> is open at this point, outermost first.
  std::vector<const Effect*> open;
  const auto startTag = [&](const std::string& tag, const Matrix& toStage, const Markup& rest) {
    // Transforms nest, so each tag gets only the step from the enclosing group to its own
    // coordinates.
    const Matrix outer = open.empty() ? fromStage_ : open.back()->toStage.inverse();
    markup.text += '<' + tag + " transform=" + inQuotes(toText(outer * toStage));
    markup.append(rest);
    markup.text += '>';
  };
  const auto closeDownTo = [&](size_t depth) {
    for (; open.size() > depth; open.pop_back()) markup.text += "</g>";
  };
  for (auto piece = first; piece != last; ++piece) {
    const Setting& setting = piece->setting;
    // Spill adds up through the effects around a piece, each scaled to the clip's coordinates. The
    // part keeps the largest sum.
    double spill = piece->art->markup.spill * magnification(toClip(setting));
    for (size_t depth = 0; depth < setting.effects.size(); ++depth) {
      const Effect& effect = *setting.effects[depth];
      spill += effect.markup.spill * magnification(fromStage_ * effect.toStage);
      // After effects A and B, a piece with A and C keeps A open, closes B and opens C inside A.
      if (depth < open.size() && open[depth] == &effect) continue;
      closeDownTo(depth);
      startTag("g", effect.toStage, effect.markup);
      open.push_back(&effect);
    }
    // Closes groups that the previous piece had beyond this one's effects; otherwise they would
    // apply to this piece too.
    closeDownTo(setting.effects.size());
    startTag("use href=" + inQuotes('#' + piece->art->id), setting.toStage, setting.style->markup);
    markup.text += "</use>";
    markup.needs.push_back(piece->art);
    markup.spill = std::max(markup.spill, spill);
  }
  closeDownTo(0);
  return part;
}

}  // namespace tarrow::bake
