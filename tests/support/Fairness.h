#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/play/Player.h"
#include "tools/play/Script.h"

namespace tarrow {

// Looks at the screen before every press, to find targets that a finger could hardly hit. Each is
// judged, scene by scene, by its best moment: lying under an open panel for a while is no fault.
class Fairness : public play::Observer {
 public:
  // One room's script never scrolls the whole level strip into reach, so it cannot judge the pages.
  enum class Scope { Rooms, RoomsAndPages };

  // The script's `excuse` commands name the targets that are not judged.
  Fairness(play::Player& player, const play::Script& script, Scope scope = Scope::Rooms);

  void before(const play::Gesture& gesture) override;
  std::vector<std::string> complaints() const;

 private:
  std::set<const Clip*> excused();

  play::Player& player_;
  Scope scope_;
  std::vector<std::string> excuses_;
  // By scene and path: the largest share of a fingertip's square that reached the target.
  std::map<std::pair<std::string, std::string>, double> best_;
};

}  // namespace tarrow
