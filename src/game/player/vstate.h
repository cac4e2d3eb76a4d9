#pragma once

namespace vorrel {

/// What the player is at the moment.
enum class VSTATE {
    Normal,  ///< The deer on its own feet.
    Ragdoll, ///< Limp: hanging by the neck, flying or blown away.
    Ride,
    Grab,
    Human,
    Photo,
    Dead,
};

} // namespace vorrel
