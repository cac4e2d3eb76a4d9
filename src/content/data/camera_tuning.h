#pragma once

#include "game/player/camera/boss_in_view.h"
#include "game/player/camera/giant_framing.h"
#include "game/player/camera/swing_lean.h"
#include "game/vehicles/city_vehicle_type.h"

#include <map>
#include <memory>

namespace vorrel {
class DataNode;
}

namespace vorrel::data {

/// What a designer tunes on the player's camera, from tables/camera.json: in metres, degrees and seconds.
struct CameraTuning {
    /// The rig's shape, from the deer's middle out.
    struct Shape {
        float sightAboveDeer = 0.0f;  ///< Of the pivot: the aim mark clears the antlers.
        float sightBesideDeer = 0.0f; ///< To the right. Seen from straight behind, the stretched neck is a mere line.
        float firstTilt = 0.0f;       ///< Down, before the player turns the view.
        float boomLength = 0.0f;      ///< From the pivot to the camera.
        float distance = 0.0f;        ///< Of the boom's start behind the target; the rest of the boom is the mount's.
    } Rig;

    /// How the rig follows and turns.
    struct Following {
        float moveSpeed = 0.0f; ///< Per second.
        float longestLag = 0.0f;
        float lagInAFall = 0.0f; ///< The part of the longest lag by which it may trail above the deer.
        float turnSmoothing = 0.0f;
        float tiltDown = 0.0f;
        float tiltUp = 0.0f;
        float swingBehind = 0.0f; ///< Per second.
    } Follow;

    struct Fields {
        float normal = 0.0f;
        float human = 0.0f;
        float ride = 0.0f;
        float ragdoll = 0.0f;
        float changeSeconds = 0.0f;
    } FieldOfView;

    /// How the target and the boom move between anchors.
    struct Glides {
        float seconds = 0.0f;
        float rideFocusRate = 0.0f; ///< Per second.
        float rideRoom = 0.0f;
        float sightAboveTheFallen = 0.0f;
    } Glide;

    /// How the camera stops short of what stands between it and the deer.
    struct WallStops {
        float narrowestWall = 0.0f; ///< Anything thinner is seen through instead.
        float clearance = 0.0f;
        float extendRate = 0.0f; ///< Per second.
        /// Pressed nearer by a wall, the camera on foot rises over the player instead of into its body.
        float nearestToPivot = 0.0f;
    } Walls;

    /// The mouse wheel's distance, and the ease back to rest.
    struct WheelDistance {
        float nearest = 0.0f; ///< Below 0 is in front of the rest place.
        float farthest = 0.0f;
        float notch = 0.0f;
        float returnSpeed = 0.0f; ///< Per second.
        float indicatorSeconds = 0.0f;
    } Wheel;

    struct Shaking {
        float magnitude = 0.0f;
        float duration = 0.0f;
    } Shake;

    GiantFraming::Tuning Framing;
    BossInView::Tuning Bosses;
    SwingLean::Tuning Lean;
    float SpeedLinesFrom = 0.0f;                ///< m/s.
    std::map<VehicleType, float> RideDistances; ///< Of the boom's start behind a ride's target.
};

std::shared_ptr<const CameraTuning> Camera();
CameraTuning ReadCameraTuning(const DataNode& file); ///< What Camera reads from its file.

} // namespace vorrel::data
