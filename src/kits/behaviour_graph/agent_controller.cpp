/*
 * Passes a behaviour's orders on to the NavMeshAgent. The agent is looked up once, at creation,
 * and used without a check, so orders may come only after that.
 */
#include "kits/behaviour_graph/agent_controller.h"

#include "engine/time/clock.h"

namespace vorrel {
namespace {

constexpr float arrivalTolerance = 0.5f;

} // namespace

void AgentController::MoveTo(const Vec3& point, float speed, float stoppingDistance)
{
    agent->speed = speed;
    agent->stoppingDistance = stoppingDistance;
    agent->SetDestination(point);
}

bool AgentController::HasArrived() const
{
    // With a stopping distance of 2, it has arrived once 2.5 or less remain.
    return agent->RemainingDistance() <= agent->stoppingDistance + arrivalTolerance;
}

void AgentController::TurnTowards(const Vec3& point, float angularSpeed)
{
    // Height is dropped; a point straight above gives no heading and leaves the rotation alone.
    const Vec3 way = Horizontal(point - Object().Position());
    if (Length(way) > negligibleLength)
        Object().SetRotation(RotateTowards(Object().Rotation(), Yaw(Heading(way)), angularSpeed * Time().Delta()));
}

void AgentController::OnCreated()
{
    agent = Object().Get<NavMeshAgent>();
    animator = Object().GetInChildren<Animator>();
}

} // namespace vorrel
