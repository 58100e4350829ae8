#pragma once

namespace tarrow {

// The arrow keys standing in for an accelerometer. The reading glides, as a hand would tip a
// phone, because a puzzle may wait for an angle part of the way down.
class TiltRamp {
 public:
  enum class Side { Left, Right };

  void hold(Side side, bool held);
  void letGo() { left_ = right_ = false; }

  // Level, and staying so: there is nothing to report.
  bool atRest() const { return steps_ == 0 && goal() == 0; }
  // Moves on by one displayed frame and gives the x reading in g.
  double nextReading();

 private:
  int goal() const;

  bool left_ = false;
  bool right_ = false;
  int steps_ = 0;  // from level; negative to the left
};

}  // namespace tarrow
