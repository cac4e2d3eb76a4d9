#pragma once

namespace vorrel {

/// The places where Mount does something special. Saved by number.
enum class ZoneType {
    Other, ///< No zone.
    Othello,
    EnemyEditor,
    BossDog,
    Bread,
    TimeTravel,
    AnimalPuzzle,
    BossDeer,
    ShowingFlight,
    ShowingBoots,
    ShowingLA,
    ShowingFish,
};

} // namespace vorrel
