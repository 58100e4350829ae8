#pragma once

#include <string>

#include "tools/bake/pictures/Canvas.h"
#include "tools/bake/pictures/Oven.h"
#include "tools/bake/preview/Pose.h"

namespace tarrow::bake {

// Each of these takes the transform from the posed clip's coordinates to the canvas.
void paintPose(const Pose& pose, const BakedPictures& pictures, const Matrix& toPixels,
               Canvas& canvas);
void outlineAreas(const Pose& pose, const Matrix& toPixels, Canvas& canvas);

// A small label whose top left corner is at a pixel.
void paintCaption(const std::string& text, double x, double y, Canvas& canvas);

}  // namespace tarrow::bake
