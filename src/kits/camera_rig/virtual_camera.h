#pragma once

#include "engine/render/camera.h"

namespace vorrel {

/// Whether the collider is a wall, at least `narrowestWall` metres through, or a narrow piece of a building that has
/// such walls, as tall: a column of a hall, say, cannot be seen through apart from the rest. Posts, trees, toys and the
/// like are not.
bool IsWallOrPartOfOne(const Collider& collider, float narrowestWall);

struct Lens {
    float fieldOfView = 60.0f; ///< Vertical, in degrees.
};

/// Where a view wants to be. Once the frame's poses are final it puts the real camera there, with its lens and with
/// the shake of an ImpulseListener on the same object.
class VirtualCamera : public Component {
public:
    Lens lens;
    float extraFieldOfView = 0.0f; ///< Degrees on top of the lens's, for effects that come and go beside its tweens.
    Ref<Camera> camera;            ///< On another object.

    /// Optional. The camera stops short of ground and walls that lie between this point and its place.
    Ref<SceneObject> boomStart;
    /// Optional: what the boom's start is held over, which stays in the clear, as a body does. When the start sinks
    /// into a wall, the boom starts before that wall on this side instead, so that the camera never looks out from
    /// inside it.
    Ref<SceneObject> anchor;
    LayerMask obstacleLayers = Layer::Ground | Layer::Default | Layer::Ledge;
    float narrowestWall = 3.5f; ///< Metres. Posts, trees and the like do not push the camera about; ground always does.
    float clearance = 0.35f;    ///< Metres kept off a wall: room for the near plane's corners.
    float extendRate = 5.0f;    ///< Per second, at which the boom grows back once nothing is in the way.
    /// Metres. A wall that presses the camera nearer than this to the boom's start lifts it, looking down, until it is
    /// that far off, so that it looks over what stands at the start rather than from inside it. 0 never lifts.
    float nearestToStart = 0.0f;
    float liftRate = 6.0f; ///< Per second, at which the lift follows, so that a corner passed does not jerk the view.
    float steepestLook = 70.0f;  ///< Degrees below level that a lifted camera looks at most.
    float lookBelowStart = 0.0f; ///< Metres below the boom's start of what a lifted camera looks at.

    /// Puts the camera in place now, as at a cut.
    void Snap();

protected:
    void OnPresent() override;

private:
    struct Block {
        float length = 0.0f; ///< Metres taken off the boom.
        bool isWall = false; ///< Rather than the ground.
    };

    bool IsBlocker(const Collider& collider) const;
    /// Metres along the ray to the first blocker, the camera's clearance kept, or `length` if there is none.
    float ClearLength(const Ray& ray, float length) const;
    Vec3 BoomStart() const;
    Block BlockedLength(const Vec3& start) const;
    float WantedLift(const Vec3& start, const Vec3& pressed) const;
    float RoomAbove(const Vec3& pressed, float wanted) const;
    Quat LookingDownOver(const Quat& rotation, const Vec3& boom, const Vec3& sight) const;
    void PlaceCamera(const Vec3& start, float liftPart);

    float shortening = 0.0f;
    bool isPressedByWall = false;
    float lift = 0.0f;      ///< Metres that the camera stands above its pressed place.
    float liftScale = 1.0f; ///< The last nearest distance that lifted it, by which it looks lower as it rises.
};

} // namespace vorrel
