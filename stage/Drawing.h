#pragma once

#include <vector>

#include "stage/Clip.h"
#include "stage/DrawList.h"

namespace tarrow {

// Flattens the display for a painter.
class Drawing {
 public:
  // What shows now, without what lies out of view.
  static DrawList of(const Clip& screen);
  // Every picture that the display holds or can come to: what is in place now, hidden or not;
  // then the first frames that clips anticipate; then the other frames of the innermost clips;
  // last those of the outermost.
  static std::vector<PictureId> upcoming(const Clip& screen);

 private:
  struct Forecast;

  static void draw(const Clip& clip, Matrix matrix, float alpha, Rect view, DrawList& list);
  static void drawContent(const Clip& clip, const Matrix& matrix, float alpha, const Rect& view,
                          DrawList& list);
  static void addPresent(const Clip& clip, Forecast& forecast);
  static void addAnticipated(const Clip& clip, Forecast& forecast);
  static void addPossible(const Clip& clip, Forecast& forecast);
};

}  // namespace tarrow
