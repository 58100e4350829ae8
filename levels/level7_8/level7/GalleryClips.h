#pragma once

#include "levels/level7_8/level7/level7.h"

namespace tarrow::gallery {

// Gives the gallery the classes of its props and panel contents that have scripts of their own.
void defineGalleryClips(level7& room);

}  // namespace tarrow::gallery
