/*
 * Turns a level's name into a new room by searching a fixed table that pairs each name with a
 * factory function.
 */
#include "shell/LevelTable.h"

#include "levels/level1_6/level1/level1.h"
#include "levels/level1_6/level6/level6.h"
#include "levels/level2/level2.h"
#include "levels/level3_5/level3/level3.h"
#include "levels/level3_5/level4/level4.h"
#include "levels/level3_5/level5/level5.h"
#include "levels/level7_8/level7/level7.h"
#include "levels/level7_8/level8/level8.h"
#include "levels/level9/level9.h"

namespace tarrow {
namespace {

struct LevelClass {
  std::string_view name;
  std::unique_ptr<Room> (*make)(LevelHost&);
};

// Gives each level class the same plain function signature, so that rooms of different types fit
// into one constexpr table.
template <class Level>
std::unique_ptr<Room> make(LevelHost& host) {
  return std::make_unique<Level>(host);
}

// The names must match what `levelName` builds, such as "level3" for 3, or `makeLevel` returns
// null for that level.
constexpr LevelClass kLevelClasses[] = {
    {"level1", make<study::level1>},     {"level2", make<boathouse::level2>},
    {"level3", make<gamesroom::level3>}, {"level4", make<conservatory::level4>},
    {"level5", make<laundry::level5>},   {"level6", make<bedroom::level6>},
    {"level7", make<gallery::level7>},   {"level8", make<den::level8>},
    {"level9", make<garage::level9>},
};

}  // namespace

std::unique_ptr<Room> makeLevel(std::string_view name, LevelHost& host) {
  for (const LevelClass& level : kLevelClasses) {
    if (level.name == name) return level.make(host);
  }
  return nullptr;
}

}  // namespace tarrow
