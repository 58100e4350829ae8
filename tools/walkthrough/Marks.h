#pragma once

#include <string>

#include "tools/walkthrough/Storyboard.h"

namespace tarrow::walkthrough {

// The SVG elements that lie over a moment's picture, in stage coordinates. page.html draws the
// signs that they refer to.
std::string marksOf(const Moment& moment);

}  // namespace tarrow::walkthrough
