/*
 * Builds the SVG text that marks a moment's gestures. Points are rounded to whole stage units, and
 * signs are referred to by name, not drawn here. Each kind of moment picks its own mix of rings,
 * trails and signs, where later elements cover earlier ones.
 */
#include "tools/walkthrough/Marks.h"

#include <algorithm>
#include <cmath>

namespace tarrow::walkthrough {
namespace {

std::string whole(float value) { return std::to_string(std::lround(value)); }

std::string pairOf(Point point) { return whole(point.x) + "," + whole(point.y); }

std::string sign(const std::string& name) { return "<use href='#" + name + "'/>"; }

std::string placed(Point at, const std::string& content) {
  return "<g transform='translate(" + pairOf(at) + ")'>" + content + "</g>";
}

std::string ring(Point at, const std::string& label = "") {
  return placed(at, sign("ring") + (label.empty() ? "" : "<text>" + label + "</text>"));
}

std::string trail(const std::vector<Point>& points, const std::string& style) {
  // Begins by closing the class attribute that the return line opens, giving for example <polyline
  // class='drag' points='10,20 30,40 '/>. The line is drawn twice, with the edge version
  // underneath.
  std::string line = "' points='";
  for (const Point point : points) line += pairOf(point) + " ";
  return "<polyline class='edge " + style + line + "'/><polyline class='" + style + line + "'/>";
}

// A ring on each place, with the turns at which it is tapped.
std::string taps(const std::vector<Point>& points) {
  if (points.size() == 1) return ring(points.front());
  // The same place throughout needs only a count, so three taps on it show "×3".
  if (std::ranges::count(points, points.front()) == std::ssize(points)) {
    return ring(points.front(), "×" + std::to_string(points.size()));
  }
  std::string marks;
  for (auto place = points.begin(); place != points.end(); ++place) {
    // Skips a place that came up earlier, since its ring already lists all its turns. Taps on A,
    // B, A give A the label "1·3" and B the label "2".
    if (std::find(points.begin(), place, *place) != place) continue;
    std::string turns;
    for (std::size_t turn = 0; turn < points.size(); ++turn) {
      if (points[turn] == *place) turns += (turns.empty() ? "" : "·") + std::to_string(turn + 1);
    }
    marks += ring(*place, turns);
  }
  return marks;
}

std::string drag(const std::vector<Point>& points) {
  return trail(points, "drag") + ring(points.front());
}

}  // namespace

// Taps, Use and Drag need at least one point, as their first is read without a check. Only Solved
// may come with none, and then shows just its sign.
std::string marksOf(const Moment& moment) {
  const std::vector<Point>& points = moment.points;
  switch (moment.kind) {
    case Moment::Kind::Taps: return taps(points);
    case Moment::Kind::Use:
      return trail(points, "use") + ring(points.front()) + ring(points.back());
    case Moment::Kind::Drag: return drag(points);
    case Moment::Kind::Tilt: return sign(moment.leftwards ? "tilt-left" : "tilt-right");
    case Moment::Kind::Clue: return sign("clue");
    case Moment::Kind::Solved:
      if (points.empty()) return sign("solved");
      return sign("solved") + (points.size() == 1 ? taps(points) : drag(points));
  }
  return {};
}

}  // namespace tarrow::walkthrough
