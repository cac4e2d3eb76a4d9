/*
 * Ties a scene object to a walker in the surface's crowd: the walker gets a goal and a speed, and
 * the object gets the walker's position. A destination is kept here and becomes a path either at
 * once, by stretching the path that the walker has, or in Plan, when the agent's turn in the
 * crowd's queue comes. PrepareMove hands outside moves of the object to the walker and FinishMove
 * moves and turns the object, so they belong before and after Detour's step. Walker may be called
 * only while the agent has a slot.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_mesh_link.h"
#include "engine/physics/queries.h"
#include "engine/scene/find.h"
#include "engine/time/clock.h"

namespace vorrel {

using navigation::ToVec3;

namespace {

constexpr Vec3 placingReach{4.0f, 3.0f, 4.0f};
constexpr int framesBetweenPlacings = 20;

/// A destination may be high on a roof, or out at sea.
constexpr std::array goalReaches{Vec3(1.5f, 3.0f, 1.5f), Vec3(12.0f, 1000.0f, 12.0f), Vec3(60.0f, 1000.0f, 60.0f)};

constexpr float longestSlide = 3.0f; ///< An object that was moved farther has been put somewhere else.
constexpr float slowestTurningSpeed = 0.6f;
constexpr float groundProbeSpacing = 0.7f;
constexpr float groundProbeHeight = 1.5f;
constexpr float heightFollowRate = 20.0f;

std::optional<navigation::MeshPoint> GoalNear(navigation::TiledMesh& mesh, const Vec3& point)
{
    // The first reach that finds mesh wins, so the wide searches are made only for a point with no
    // mesh close by.
    for (const Vec3& reach : goalReaches) {
        if (const auto goal = mesh.Nearest(point, reach))
            return goal;
    }
    return std::nullopt;
}

Vec3 GroundAt(const Vec3& meshPoint)
{
    // The ray runs from 1.5 m above the mesh point to 1.5 m below it. Where it hits nothing, the
    // mesh's own height has to serve.
    const Ray probe{meshPoint + axis::up * groundProbeHeight, axis::down};
    const auto hit = physics::Raycast(probe, 2.0f * groundProbeHeight, {Layer::Ground});
    return hit ? hit->point : meshPoint;
}

dtCrowdAgentParams Steering(float radius, float speed, float acceleration)
{
    // Sampled obstacle avoidance is left off: it costs several times all the rest, and separation does for a herd.
    return {
        .radius = radius,
        .height = 2.0f,
        .maxAcceleration = acceleration,
        .maxSpeed = speed,
        .collisionQueryRange = radius + 2.5f,
        .separationWeight = 1.5f,
        .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_TOPO,
    };
}

} // namespace

void NavMeshAgent::SetDestination(const Vec3& point)
{
    destination = point;
    // A queued agent skips the shortcut, since Plan will read the new destination when its turn
    // comes.
    if (IsOnNavMesh() && !isQueued && Walker().state == DT_CROWDAGENT_STATE_WALKING) {
        const auto goal = GoalNear(surface->Agents().Mesh(), point);
        if (goal && surface->Agents().ExtendPath(Walker(), *goal))
            return;
    }
    AskForPath();
}

void NavMeshAgent::ResetPath()
{
    // The agent may still stand in the queue. Plan then finds no destination and leaves the walker
    // alone.
    destination.reset();
    pathPending = false;
    if (IsOnNavMesh())
        surface->Agents().Detour().resetMoveTarget(slot);
}

float NavMeshAgent::RemainingDistance() const
{
    if (!destination)
        return 0.0f;
    if (pathPending || !IsOnNavMesh())
        return std::numeric_limits<float>::infinity();
    return surface->Agents().PathLength(Walker());
}

Vec3 NavMeshAgent::DesiredVelocity() const
{
    return IsOnNavMesh() ? ToVec3(Walker().dvel) : Vec3();
}

std::optional<Vec3> NavMeshAgent::SteeringTarget() const
{
    if (!IsOnNavMesh() || !destination || pathPending || Walker().ncorners < 1)
        return std::nullopt;
    return ToVec3(Walker().cornerVerts);
}

bool NavMeshAgent::Warp(const Vec3& point)
{
    if (!TakePlace(point))
        return false;
    PlaceObject(1.0f);
    return true;
}

void NavMeshAgent::SetNextPosition(const Vec3& point)
{
    if (!IsOnNavMesh() || Walker().state != DT_CROWDAGENT_STATE_WALKING)
        return;
    // A slide keeps slot and path. TakePlace gives up both and asks for a new path.
    if (Length(Horizontal(point - ToVec3(Walker().npos))) > longestSlide)
        TakePlace(point);
    else
        surface->Agents().Slide(Walker(), point);
}

NavMeshLink* NavMeshAgent::CurrentOffMeshLink() const
{
    if (!IsOnNavMesh() || Walker().state != DT_CROWDAGENT_STATE_OFFMESH)
        return nullptr;
    const std::vector<NavMeshLink*> links = FindAll<NavMeshLink>();
    // The detour from end to end by way of the walker is 0 on the straight line between the ends
    // and grows beside it. For a link of 4 m, a walker at the middle gives 2 + 2 - 4 = 0, and one
    // 1.5 m to the side gives 2.5 + 2.5 - 4 = 1.
    const auto nearest = std::ranges::min_element(links, {}, [here = ToVec3(Walker().npos)](const NavMeshLink* link) {
        return Distance(here, link->WorldStart()) + Distance(here, link->WorldEnd()) -
               Distance(link->WorldStart(), link->WorldEnd());
    });
    return nearest == links.end() ? nullptr : *nearest;
}

void NavMeshAgent::OnEnabled()
{
    surface = FindFirst<NavMeshSurface>();
    if (surface)
        surface->Agents().Enrol(*this);
}

void NavMeshAgent::OnFirstFrame()
{
    // A Warp before the first frame may have placed it already.
    if (!IsOnNavMesh())
        TakePlace(Object().Position() - axis::up * baseOffset);
}

void NavMeshAgent::OnDisabled()
{
    // Needs the surface to give the slot back, so it comes before the surface is cleared.
    LeavePlace();
    if (surface)
        surface->Agents().Dismiss(*this);
    surface = nullptr;
}

dtCrowdAgent& NavMeshAgent::Walker() const
{
    return *surface->Agents().Detour().getEditableAgent(slot);
}

bool NavMeshAgent::TakePlace(const Vec3& point)
{
    // The old slot goes first, so an agent that finds no mesh here is off the mesh afterwards.
    LeavePlace();
    const auto place = surface ? surface->Agents().Mesh().Nearest(point, placingReach) : std::nullopt;
    if (!place)
        return false;
    const dtCrowdAgentParams steering = Steering(radius, speed, acceleration);
    slot = surface->Agents().AddWalker(place->position, steering);
    // With this set, MeasureGround casts a ray at once if the polygon has no known drop.
    isGroundFromMesh = true; // Whatever it measured before lay somewhere else.
    MeasureGround(place->position, surface->Agents().Ground().Drop(place->polygon));
    footHeight = ground.y;
    // The object has not moved yet. Its present position is noted so that PrepareMove does not
    // take the new place for a push from outside.
    placedAt = Object().Position();
    if (destination)
        AskForPath();
    return IsOnNavMesh();
}

void NavMeshAgent::LeavePlace()
{
    if (surface && IsOnNavMesh())
        surface->Agents().RemoveWalker(slot);
    slot = -1;
    velocity = {};
}

void NavMeshAgent::AskForPath()
{
    pathPending = true;
    // Off the mesh only the wish is noted, and TakePlace asks again once there is a slot. isQueued
    // keeps the agent from queuing twice.
    if (IsOnNavMesh() && !std::exchange(isQueued, true))
        surface->Agents().AskForPath(*this);
}

void NavMeshAgent::Plan()
{
    isQueued = false;
    // In mid-crossing pathPending stays set, so PrepareMove queues the agent again.
    if (!destination || !IsOnNavMesh() || Walker().state != DT_CROWDAGENT_STATE_WALKING)
        return;
    navigation::Crowd& crowd = surface->Agents();
    if (const auto goal = GoalNear(crowd.Mesh(), *destination))
        crowd.FindPath(Walker(), *goal);
    // Cleared even if no goal was found, or the agent would queue again in every frame. A new
    // revision of the mesh gives it another try.
    pathPending = false;
    plannedRevision = crowd.Mesh().Revision();
}

void NavMeshAgent::PrepareMove()
{
    if (IsOnNavMesh() && Walker().state == DT_CROWDAGENT_STATE_INVALID)
        LeavePlace();
    // Spreads the searches of agents off the mesh over the frames: one with Id 7 tries in frames
    // 13, 33 and 53.
    if (!IsOnNavMesh() && (Time().Frame() + Object().Id()) % framesBetweenPlacings == 0)
        TakePlace(Object().Position() - axis::up * baseOffset);
    // More than 1 mm from where the agent put it, the object was moved by something else. A long
    // move may cost the agent its place, hence the check that follows.
    if (updatePosition && SquaredLength(Object().Position() - placedAt) > 1e-6f)
        SetNextPosition(Object().Position() - axis::up * baseOffset);
    if (!IsOnNavMesh())
        return;

    // A path that fell short may go farther now that there are new tiles.
    const bool mayGoFarther = destination && plannedRevision != surface->Agents().Mesh().Revision() &&
                              Length(Horizontal(*destination - ToVec3(Walker().corridor.getTarget()))) > radius;
    if (pathPending || mayGoFarther)
        AskForPath();
    Walker().params = Steering(radius, isStopped || IsNearPathEnd() ? 0.0f : speed, acceleration);
}

bool NavMeshAgent::IsNearPathEnd() const
{
    const dtCrowdAgent& walker = Walker();
    // The way it takes to halt, v² / 2a: at 3.5 m/s and 12 m/s² about 0.51 m.
    const float braking = SquaredLength(ToVec3(walker.vel)) / (2.0f * acceleration);
    // With more corners ahead, the end may be close in a straight line and still far along the
    // path.
    return walker.ncorners <= 1 &&
           Length(Horizontal(ToVec3(walker.corridor.getTarget()) - ToVec3(walker.npos))) <= stoppingDistance + braking;
}

void NavMeshAgent::FinishMove(float seconds)
{
    if (!IsOnNavMesh())
        return;
    const Vec3 way = Horizontal(ToVec3(Walker().vel));
    const Vec3 from = placedAt;
    if (updatePosition)
        PlaceObject(Damping(heightFollowRate, seconds));
    // Taken from the object's real displacement, so seconds must be above 0.
    velocity = updatePosition ? Horizontal(placedAt - from) / seconds : way;
    if (updateRotation && destination && Length(way) > slowestTurningSpeed)
        Object().SetRotation(RotateTowards(Object().Rotation(), Yaw(Heading(way)), angularSpeed * seconds));
}

// Without a drop, a ray is cast on coming from a polygon that had one, or 0.7 m from the last
// measured point. In between, the old height stands.
void NavMeshAgent::MeasureGround(const Vec3& meshPoint, std::optional<float> drop)
{
    if (drop) {
        ground = meshPoint - axis::up * *drop;
        isGroundFromMesh = true;
    } else if (std::exchange(isGroundFromMesh, false) || Length(Horizontal(meshPoint - ground)) > groundProbeSpacing) {
        ground = GroundAt(meshPoint);
    }
}

void NavMeshAgent::PlaceObject(float heightBlend)
{
    const Vec3 here = ToVec3(Walker().npos);
    // In mid-crossing the height follows the walker and not the ground below.
    if (Walker().state == DT_CROWDAGENT_STATE_OFFMESH) {
        ground = here;
        isGroundFromMesh = false;
    } else {
        MeasureGround(here, surface->Agents().Ground().Drop(Walker().corridor.getFirstPoly()));
    }
    // The feet trail the measured height, so a step does not jerk the object. A blend of 1, as in
    // Warp, sets them there at once.
    footHeight = Lerp(footHeight, ground.y, heightBlend);

    placedAt = {here.x, footHeight + baseOffset, here.z};
    if (!Approximately(placedAt, Object().Position()))
        Object().SetPosition(placedAt);
}

} // namespace vorrel
