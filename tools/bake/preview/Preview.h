#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/bake/pictures/Canvas.h"
#include "tools/bake/pictures/Oven.h"
#include "tools/bake/preview/Pose.h"

namespace tarrow::bake {

struct PreviewRequest {
  std::filesystem::path file;
  std::string id;  // empty for the file's own sheet
  std::string frame = "1";
  std::vector<Change> changes;
  bool allFrames = false;
  bool areas = false;
  bool fit = false;  // enlarge an export to fit, like any other element
};

// Puts the picture together from baked pictures, as the game would. Loads only the files it needs.
Canvas preview(const PreviewRequest& request, const Oven& oven);

}  // namespace tarrow::bake
