#pragma once

#include "game/core/update_from_ex.h"

#include <limits>
#include <optional>

namespace vorrel {

/// The root of the player's camera rig: it follows a target, and the right stick or the mouse turns it about that.
/// The root takes the turn to either side; the pivot, which is the parent of the VirtualCamera's boom, takes the tilt.
class VFreeLookCamera : public UpdateFromEx {
public:
    enum class UpdateType { FixedUpdate, LateUpdate, Update };

    Ref<SceneObject> m_Target;
    Ref<SceneObject> pivot;
    UpdateType updateType = UpdateType::LateUpdate; ///< The tick in which it follows.
    float m_MoveSpeed = 10.0f;                      ///< The rate, per second, at which it catches up.
    float longestLag = 2.0f;                        ///< Metres that it may fall behind, however fast the target is.
    /// The part of the longest lag by which it may trail above the target, which is low in the picture as it is.
    float lagInAFall = 0.0f;

    float m_TurnSpeed = 5.0f; ///< Degrees for a full stick in a thirtieth of a second.
    bool invertX = false;
    bool invertY = false;
    float m_TurnSmoothing = 10.0f; ///< Per second; 0 turns at once.
    float m_TiltMax = 75.0f;       ///< Degrees downwards.
    float m_TiltMin = 45.0f;       ///< Degrees upwards.
    float swingBehind = 0.0f;      ///< Per second: how fast a view held behind a ride follows its turns.

    /// Jumps to its target, as at a cut.
    void Snap();

    /// Turns at once so that the middle of the view lies on that point, as far as the tilt allows.
    void AimAt(const Vec3& point);

    /// Moves the angles that the view turns to a part of the way toward looking at that point, by at most `most`
    /// degrees on each axis: the view then turns there as smoothly as it does for the stick. Right above or below the
    /// pivot the point only tilts it.
    void TurnToward(const Vec3& point, float part, float most);

    /// Game seconds since the stick or the mouse last turned the view.
    float SecondsSinceLook() const;

    /// For a ride that is pushed along the camera's up: from now on the view looks down by at least `tilt` degrees and
    /// swings round behind the ride's heading (the target's, without a ride), so that up on the stick is ahead. None
    /// lets the view go, back to the tilt that it had before.
    void LookDownFromBehind(std::optional<float> tilt, SceneObject* ride = nullptr);

    void UpdateMe() override;
    void FixedUpdateMe() override { FollowIn(UpdateType::FixedUpdate); }
    void LateUpdateMe() override { FollowIn(UpdateType::LateUpdate); }

protected:
    void OnCreated() override;

private:
    void FollowIn(UpdateType tick);
    void HandleRotationMovement();
    void TurnTowardsAngles(float part);

    float Aside() const; ///< Metres that the camera stands right of the pivot.

    struct LookAngles {
        float look = 0.0f;
        float tilt = 0.0f;
    };
    /// That put the middle of the view on the point, as far as the tilt allows.
    LookAngles AnglesTo(const Vec3& point) const;

    std::optional<float> leastTilt;
    Ref<SceneObject> heldBehind; ///< The ride whose tail the view swings round to.
    float tiltBeforeRide = 0.0f;
    float m_LookAngle = 0.0f;
    float m_TiltAngle = 0.0f;
    bool IsEnable = false;
    float lastLookTime = std::numeric_limits<float>::lowest();
};

} // namespace vorrel
