#pragma once

#include "engine/navigation/nav_mesh_agent.h"
#include "game/core/update_from_ex.h"
#include "kits/locomotion/locomotion_driver.h"

namespace vorrel {

class AgentDesCheck;
class WayPoint;

/// Walks a character along a round of way points without a pause. Its agent only plans: a heading child turns to the
/// way that the agent wants to go, and the walk, driven by that heading, moves and turns the body.
class AgentAIController : public UpdateFromEx {
public:
    Ref<SceneObject> target;      ///< The first is designer data.
    float moveSpeed = 1.0f;       ///< The walking speed given to the locomotion.
    float angleAdjustment = 1.0f; ///< Divides the heading.

    /// Heads for it; at a way point it goes on to one of the next. Null is ignored.
    void SetTarget(SceneObject* newTarget);
    virtual void UpdateTargetTransform();

    NavMeshAgent* Agent();
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float distance);
    bool TargetisMoving() const;
    float RemainingDistance() const { return remainingDistance; }
    const WayPoint* NextWayPoint() const { return isWayPoint.Get(); } ///< Of the current target, if it is one.

    /// Degrees of the line from the first point to the second, as atan2 of dy and dx.
    static float GetAim(const Vec2& from, const Vec2& to);

    /// Degrees in -180..180.
    static float SignedYaw(float degrees);

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    Ref<LocomotionDriver> locomotion;
    Ref<WayPoint> isWayPoint;
    Ref<WayPoint> previousWayPoint;
    Ref<NavMeshAgent> agent;
    Ref<AgentDesCheck> _adc;
    Vec3 TargetLastPosition;
    Vec3 targetPosition;
    float stoppingDistance = 0.6f;
    float remainingDistance = 0.0f;
};

} // namespace vorrel
