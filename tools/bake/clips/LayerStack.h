#pragma once

#include <vector>

#include "tools/bake/clips/Setting.h"
#include "tools/bake/clips/Symbol.h"

namespace tarrow::bake {

// Gathers one clip's layers from back to front, merging neighbouring art into drawings.
class LayerStack {
 public:
  explicit LayerStack(const Matrix& toStage) : toStage_(toStage), fromStage_(toStage.inverse()) {}

  // Takes the coordinates of a setting to those of the clip.
  Matrix toClip(const Setting& setting) const { return fromStage_ * setting.toStage; }

  void addArt(const Definition& art, const Setting& setting, const Location& where);
  void addArea(const Box& box, const Setting& setting);
  void addInstance(Instance instance, const Frames& frames);

  std::vector<Layer> finish();

 private:
  struct Piece {
    const Definition* art;
    Setting setting;
    Location where;
  };
  using Pieces = std::vector<Piece>;

  void closeDrawing();
  Drawing::Part compose(Pieces::const_iterator first, Pieces::const_iterator last) const;

  Matrix toStage_;
  Matrix fromStage_;
  std::vector<Layer> layers_;
  Pieces pieces_;  // of the drawing that is still open
};

}  // namespace tarrow::bake
