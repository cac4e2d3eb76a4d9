/*
 * Gives the AgentController walking orders for as long as a state lasts. HeadForGoal asks the
 * derived class's PickGoal for a point and passes it on, first as the state begins and then
 * whenever the interval has run out; the end of the state cancels the path.
 */
#include "kits/behaviour_graph/agent_moves.h"

#include "engine/scene/world.h"

namespace vorrel {
namespace {

constexpr float followInterval = 0.25f;
constexpr float escapeInterval = 0.8f;
constexpr float longestStroll = 30.0f; ///< In seconds.

constexpr float escapeStride = 10.0f;
// Degrees off the line straight away from the threat, tried in this order: the first that finds
// mesh wins, and none leads back towards the threat.
constexpr std::array escapeTurns{0.0f, 45.0f, -45.0f, 90.0f, -90.0f};
constexpr float goalSlack = 2.5f; ///< How far a picked place may be from the mesh.

} // namespace

void AgentMove::OnStateBegin()
{
    HeadForGoal();
}

void AgentMove::OnStateUpdate()
{
    if (Time().Now() >= nextPickTime)
        HeadForGoal();
}

void AgentMove::OnStateEnd()
{
    if (Controller())
        Controller()->CancelMove();
}

void AgentMove::HeadForGoal()
{
    // Set before the pick, so that a failed one also waits a full interval before the next try.
    nextPickTime = Time().Now() + interval;
    if (const auto goal = PickGoal(); goal && Controller())
        Controller()->MoveTo(*goal, speed, stoppingDistance);
}

AgentMoveToObject::AgentMoveToObject(ObjectSlot followed, float moveSpeed, float stopAt)
    : AgentMove(moveSpeed, stopAt, followInterval), target(std::move(followed))
{
}

std::optional<Vec3> AgentMoveToObject::PickGoal()
{
    return target.Get() ? std::optional(target.Get()->Position()) : std::nullopt;
}

AgentEscape::AgentEscape(ObjectSlot feared, float moveSpeed)
    : AgentMove(moveSpeed, 0.0f, escapeInterval), threat(std::move(feared))
{
}

std::optional<Vec3> AgentEscape::PickGoal()
{
    if (!threat.Get())
        return std::nullopt;
    const Vec3 here = Object().Position();
    const float away = Heading(here - threat.Get()->Position());
    for (float turn : escapeTurns) {
        if (const auto goal =
                NavMeshSurface::NearestPoint(here + Yaw(away + turn) * axis::forward * escapeStride, goalSlack))
            return goal;
    }
    return std::nullopt;
}

// The longest stroll serves as the interval: a walk that has not arrived after 30 seconds gets a
// new place.
AgentWander::AgentWander(float homeRadius, float moveSpeed, StateLink whenThere)
    : AgentMove(moveSpeed, 0.0f, longestStroll), radius(homeRadius), arrived(std::move(whenThere))
{
}

std::optional<Vec3> AgentWander::PickGoal()
{
    const Vec2 offset = Random().InsideUnitCircle() * radius;
    return NavMeshSurface::NearestPoint(home + Vec3(offset.x, 0.0f, offset.y), goalSlack, NavArea::Walkable);
}

void AgentWander::OnStart()
{
    // Taken once, before the first state, so that repeated strolls do not drift away from the
    // starting place.
    home = Object().Position();
}

void AgentWander::OnStateUpdate()
{
    // The override hides the base's update, which must still run for the timed new pick.
    AgentMove::OnStateUpdate();
    if (Controller() && Controller()->HasArrived())
        Transition(arrived);
}

void AgentLookAtObject::OnStateUpdate()
{
    if (Controller() && target.Get())
        Controller()->TurnTowards(target.Get()->Position(), angularSpeed);
}

} // namespace vorrel
