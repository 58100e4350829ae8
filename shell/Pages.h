#pragma once

// The labels of the root's frames.
namespace tarrow::pages {

inline constexpr char kTitle[] = "playPage";
inline constexpr char kLevelSelect[] = "levelpage";
inline constexpr char kLevelScreen[] = "addlevel";
inline constexpr char kLevelComplete[] = "escapepage";
inline constexpr char kOverallScore[] = "scorepage";
inline constexpr char kFinal[] = "compage";

}  // namespace tarrow::pages
