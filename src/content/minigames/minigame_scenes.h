#pragma once

/// The scenes that the park's booths lead to, under the names that their zones load.
namespace vorrel::minigames {

inline constexpr const char* boardGameScene = "Board Game";
inline constexpr const char* cubePuzzleScene = "Cube Puzzle";

} // namespace vorrel::minigames
