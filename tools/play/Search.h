#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/Stage.h"

// Finding instances on the stage, and the places where a finger reaches them. A path is instance
// names joined by dots: the last is the instance, the others are among its ancestors in that order.

namespace tarrow::play {

enum class Reach {
  Any,    // a touch reaches the clip or a child of it
  Wired,  // and the clip, or that child, listens for it
};

// Every instance that the path matches, from back to front.
std::vector<Clip*> findAll(Stage& stage, std::string_view path);
// The match that a script most likely means: one that shows, and of those one that is wired.
Clip* findBest(Stage& stage, std::string_view path);
// Every clip that shows on the screen and has a press or click listener, covered or not.
std::vector<Clip*> wiredClips(Stage& stage);

bool reaches(Point point, Clip& clip, Reach reach = Reach::Any);
// A whole-numbered point, as near the middle of the clip as can be.
std::optional<Point> touchPoint(Clip& clip, Reach reach = Reach::Any);
std::optional<Point> touchPoint(Stage& stage, std::string_view path, Reach reach);
// Says why the path has no touch point.
std::string whyUnreachable(Stage& stage, std::string_view path);

}  // namespace tarrow::play
