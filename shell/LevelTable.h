#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tarrow {

class LevelHost;
class Room;

inline constexpr int kLevelCount = 9;

// The name of a level's class, and of its clip in the assets.
inline std::string levelName(int level) { return "level" + std::to_string(level); }

// A new level of the class of that name; null if there is no such class.
std::unique_ptr<Room> makeLevel(std::string_view name, LevelHost& host);

}  // namespace tarrow
