#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/native/Painter.h"

namespace tarrow::walkthrough {

// A folder of screens as small WebP pictures.
class Album {
 public:
  // Empties the folder. The more pictures there are to be, the smaller each is.
  Album(const Pack& pack, std::filesystem::path folder, std::size_t pictures);

  // Gives the picture's address from beside the folder. Equal screens share one.
  std::string add(const DrawList& screen);

 private:
  std::filesystem::path folder_;
  Painter painter_;
  std::vector<DrawList> screens_;
};

}  // namespace tarrow::walkthrough
