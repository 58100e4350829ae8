#pragma once

#include <filesystem>

#include "tools/bake/pictures/Oven.h"

namespace tarrow::bake {

// Bakes every export in and below `assets` into the folder `pack`, and copies the music there.
void bakePack(const std::filesystem::path& assets, const std::filesystem::path& pack,
              const Oven& oven);

}  // namespace tarrow::bake
