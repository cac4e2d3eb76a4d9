/*
 * Splits walking between a nav mesh agent that plans the path and a locomotion driver that moves
 * the body. Each UpdateMe feeds the body's position to the agent, refreshes the destination if the
 * target has moved, and then either walks on or, within the stopping distance, halts and passes to
 * the next way point through SetTarget. OnFirstFrame must have run before that, because UpdateMe
 * does nothing until the driver is found.
 */
#include "game/world/npc/agent_ai_controller.h"

#include "game/world/npc/agent_des_check.h"
#include "game/world/npc/agent_steering.h"
#include "game/world/npc/way_point.h"

namespace vorrel {
namespace {

constexpr float movingTarget = 0.001f; ///< Metres in a frame.

} // namespace

NavMeshAgent* AgentAIController::Agent()
{
    if (!agent)
        agent = Object().GetInChildren<NavMeshAgent>();
    return agent.Get();
}

void AgentAIController::SetStoppingDistance(float distance)
{
    stoppingDistance = distance;
    if (NavMeshAgent* walker = Agent())
        walker->stoppingDistance = distance;
}

void AgentAIController::OnFirstFrame()
{
    _adc = Object().GetInChildren<AgentDesCheck>();
    locomotion = Object().GetOrAdd<LocomotionDriver>();
    if (!locomotion->animator)
        locomotion->animator = Object().GetInChildren<Animator>();
    if (NavMeshAgent* walker = Agent()) {
        // With these two off the agent does not move the object itself, which is why UpdateMe has
        // to report the real position to it.
        walker->updatePosition = false;
        walker->updateRotation = false;
        walker->stoppingDistance = stoppingDistance;
    }
    SetTarget(target.Get());
}

void AgentAIController::SetTarget(SceneObject* newTarget)
{
    if (!newTarget)
        return;
    target = newTarget;
    targetPosition = newTarget->Position();
    TargetLastPosition = targetPosition;
    // Replaced only when the old target was a way point, so going from way point A to a plain
    // object and then to B still gives A as the previous one.
    if (isWayPoint)
        previousWayPoint = isWayPoint;
    isWayPoint = newTarget->Get<WayPoint>();
    // A way point with 0 here keeps the distance in force, which may be one set by an earlier way
    // point.
    if (isWayPoint && isWayPoint->stoppingDistance > 0.0f)
        SetStoppingDistance(isWayPoint->stoppingDistance);
    NavMeshAgent* walker = Agent();
    if (walker && walker->IsOnNavMesh()) {
        walker->SetEnabled(true);
        walker->SetDestination(targetPosition);
        walker->isStopped = false;
    }
}

void AgentAIController::UpdateTargetTransform()
{
    if (const std::optional<Vec3> at = FollowTarget(Agent(), target.Get()))
        targetPosition = *at;
}

bool AgentAIController::TargetisMoving() const
{
    return target && Distance(target->Position(), TargetLastPosition) > movingTarget;
}

float AgentAIController::GetAim(const Vec2& from, const Vec2& to)
{
    return glm::degrees(std::atan2(to.y - from.y, to.x - from.x));
}

float AgentAIController::SignedYaw(float degrees)
{
    // fmod keeps the sign, so negatives are lifted by a full turn first: -190 becomes 170, and 270
    // becomes -90. Exactly 180 comes out as -180.
    float yaw = std::fmod(degrees, 360.0f);
    if (yaw < 0.0f)
        yaw += 360.0f;
    return yaw >= 180.0f ? yaw - 360.0f : yaw;
}

void AgentAIController::UpdateMe()
{
    NavMeshAgent* walker = Agent();
    // Off the mesh nothing is planned, and a remaining distance of 0 must not count as arriving.
    if (!walker || !walker->IsOnNavMesh() || !locomotion)
        return;
    walker->SetNextPosition(Object().Position());
    if (target) {
        // Compares with the position stored in the last update, so it must run before that is
        // overwritten below.
        if (TargetisMoving())
            UpdateTargetTransform();
        TargetLastPosition = target->Position();
    }
    remainingDistance = walker->RemainingDistance();
    if (remainingDistance > stoppingDistance) {
        const float yaw = _adc ? SignedYaw(_adc->Object().LocalEulerAngles().y) : 0.0f;
        locomotion->SetLocomotion(moveSpeed, yaw / (angleAdjustment != 0.0f ? angleAdjustment : 1.0f));
        return;
    }
    targetPosition = {};
    locomotion->SetLocomotion(0.0f, 0.0f);
    // Must precede SetTarget, which lifts the stop again when there is a next way point.
    walker->isStopped = true;
    if (isWayPoint) {
        if (WayPoint* next = isWayPoint->GetNext(previousWayPoint.Get()))
            SetTarget(&next->Object());
    }
}

} // namespace vorrel
