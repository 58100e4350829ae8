#pragma once

namespace tarrow {

// All that a level may ask of the shell.
class LevelHost {
 public:
  enum class Page {
    LevelComplete,  // "escapepage"
    OverallScore,   // "scorepage"
  };

  virtual ~LevelHost() = default;

  // Shows or hides `ophide`, which keeps touches from the options button.
  virtual void coverOptions(bool covered) = 0;
  // Takes the options button away for the rest of the level.
  virtual void hideOptions() = 0;
  virtual void startClock(int level) = 0;
  // Stops the level's clock and works out its score.
  virtual void scoreFunc(int level) = 0;
  // Stores the results.
  virtual void incFunc() = 0;
  // Shows a full-screen ad if one is loaded, else loads one.
  virtual void interAdFun() = 0;
  virtual void openWalkthrough(int level) = 0;
  // Leaves the level screen, which ends all that the level started.
  virtual void leaveFor(Page page) = 0;
};

}  // namespace tarrow
