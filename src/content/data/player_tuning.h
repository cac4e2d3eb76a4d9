#pragma once

#include "game/player/neck/head_controller.h"

#include <memory>
#include <vector>

namespace vorrel {
class DataNode;
}

namespace vorrel::data {

/// What a designer tunes on the deer, from tables/player.json.
struct PlayerTuning {
    /// Divides every blow to the deer: nothing heals it in a city, so its health has to last through the waves of D,
    /// C and B. Tough enough that a newcomer who kicks and shoots but never rolls comes into level B with some left.
    float Durability = 1.0f;

    /// How the deer walks, runs, rolls and jumps, in metres, seconds and degrees.
    struct Movement {
        float gravity = 0.0f; ///< m/s². Well above the real one, which makes a jump feel like floating.
        float walkSpeed = 0.0f;
        float trotSpeed = 0.0f;
        float runSpeed = 0.0f;
        float runDelay = 0.0f;   ///< Seconds at a full trot before the run starts to build up.
        float runBuildUp = 0.0f; ///< Seconds from the trot to the full run.
        float rollSpeed = 0.0f;
        float rollTime = 0.0f;
        float acceleration = 0.0f;    ///< m/s², also for braking.
        float airAcceleration = 0.0f; ///< m/s².
        float turnSpeed = 0.0f;       ///< Degrees a second from a stand; half of that at the full run.
        float jumpHeightUnit = 0.0f;  ///< A jump rises this many metres times the multiplier.
        float jumpHeightMultiplier = 0.0f;
    } Legs;

    /// A ring of the neck's aiming probes about the line of sight, so that a near miss still finds its tower.
    struct ProbeRing {
        float Spread = 0.0f; ///< Degrees off the line of sight.
        int Count = 1;
    };
    float NeckReach = 0.0f;     ///< Metres from the deer's sight that the antlers reach.
    float NeckProbeWait = 0.0f; ///< Seconds that a probe keeps a hit that it has lost, so the mark does not flicker.
    std::vector<ProbeRing> NeckProbeRings; ///< The first is the line of sight itself: one probe, no spread.
    float NeckSecondsPerMetre = 0.0f;      ///< Of the head's flight out to what it sticks to.
    float NeckWindUpSeconds = 0.0f;        ///< Of the head's pull back before it shoots.
    NeckSwing Swing;
};

std::shared_ptr<const PlayerTuning> Player();
PlayerTuning ReadPlayerTuning(const DataNode& file); ///< What Player reads from its file.

} // namespace vorrel::data
