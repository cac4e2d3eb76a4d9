/*
 * Moves agents over the navigation mesh with a Detour crowd, and runs path searches through the
 * mesh's own query. Advance drives the frame: agents prepare, waiting ones plan within a budget of
 * search nodes, Detour moves the walkers, and the agents finish. FindPath and ExtendPath write
 * straight into a walker's corridor and then call SetGoal, so that Detour sees a target already
 * resolved.
 */
#include "engine/navigation/crowd.h"

#include <DetourCommon.h>
#include <DetourNode.h>

namespace vorrel::navigation {
namespace {

constexpr int mostAgents = 1024;
constexpr float usualLargeRadius = 1.5f; ///< Sizes the grid in which agents look for neighbours.
constexpr int longestPath = 255;         ///< In polygons: what a Detour corridor holds.
constexpr int mostCorners = 32;
constexpr int searchNodesPerFrame = 500;
constexpr float longestExtension = 4.0f;
constexpr float goalTolerance = 0.05f;

void SetGoal(dtCrowdAgent& walker, const MeshPoint& goal)
{
    walker.targetState = DT_CROWDAGENT_TARGET_VALID;
    walker.targetRef = walker.corridor.getLastPoly();
    walker.targetReplanTime = 0.0f;
    // The target is the corridor's real end, which may fall short of the goal; ending in another
    // polygon marks the path as partial.
    walker.partial = walker.targetRef != goal.polygon;
    dtVcopy(walker.targetPos, walker.corridor.getTarget());
}

} // namespace

Crowd::Crowd(const Bounds& bounds) : mesh(bounds)
{
    detour.init(mostAgents, usualLargeRadius, &mesh.Detour());
}

void Crowd::FindPath(dtCrowdAgent& walker, const MeshPoint& goal)
{
    std::array<dtPolyRef, longestPath> path;
    int length = 0;
    mesh.Query().findPath(walker.corridor.getFirstPoly(), goal.polygon, walker.npos, &goal.position.x,
                          detour.getFilter(0), path.data(), &length, longestPath);
    // The pool still holds the nodes of this search. They count against the budget in Advance even
    // if no path came out.
    searchedNodes += mesh.Query().getNodePool()->getNodeCount();
    // Without a path the walker keeps the corridor and target it had.
    if (length == 0)
        return;

    Vec3 end;
    // A search that cannot reach the goal ends in another polygon, so the path stops at the point
    // there that is nearest to the goal.
    mesh.Query().closestPointOnPoly(path[length - 1], &goal.position.x, &end.x, nullptr);
    walker.corridor.setCorridor(&end.x, path.data(), length);
    SetGoal(walker, goal);
}

bool Crowd::ExtendPath(dtCrowdAgent& walker, const MeshPoint& goal)
{
    const auto gap = [&] { return dtVdist2D(walker.corridor.getTarget(), &goal.position.x); };
    if (walker.targetState != DT_CROWDAGENT_TARGET_VALID || gap() > longestExtension)
        return false;
    // The end slides over the mesh and may be stopped by an edge, so the gap is measured again
    // afterwards.
    walker.corridor.moveTargetPosition(&goal.position.x, &mesh.Query(), detour.getFilter(0));
    const bool reached = gap() < goalTolerance;
    // Once the end is close enough, its own polygon stands in for the goal's, so that the path is
    // not marked partial over a border between polygons. On failure the corridor keeps its moved
    // end.
    SetGoal(walker, reached ? MeshPoint{walker.corridor.getLastPoly()} : goal);
    return reached;
}

void Crowd::Slide(dtCrowdAgent& walker, const Vec3& point)
{
    walker.corridor.movePosition(&point.x, &mesh.Query(), detour.getFilter(0));
    // The corridor may have stopped short of the point, so the walker takes the position it really
    // reached.
    dtVcopy(walker.npos, walker.corridor.getPos());
}

float Crowd::PathLength(const dtCrowdAgent& walker)
{
    std::array<Vec3, mostCorners> corners;
    int count = 0;
    mesh.Query().findStraightPath(walker.npos, walker.corridor.getTarget(), walker.corridor.getPath(),
                                  walker.corridor.getPathCount(), &corners[0].x, nullptr, nullptr, &count, mostCorners);
    float length = 0.0f;
    Vec3 from = ToVec3(walker.npos);
    for (const Vec3& corner : std::span(corners).first(count))
        length += Length(Horizontal(corner - std::exchange(from, corner)));
    // This adds nothing when the corners reach the target. A path with more than 32 corners has
    // its remainder counted as one straight line.
    return length + Length(Horizontal(ToVec3(walker.corridor.getTarget()) - from));
}

int Crowd::AddWalker(const Vec3& point, const dtCrowdAgentParams& steering)
{
    return detour.addAgent(&point.x, &steering);
}

void Crowd::RemoveWalker(int slot)
{
    dtCrowdAgent* walker = detour.getEditableAgent(slot);
    if (!walker || !walker->active)
        return;
    // A walker in the middle of an off-mesh link stays in its slot until the crossing ends. Until
    // then it is made tiny and stripped of its steering, so that it hardly affects the others;
    // Advance removes it later.
    if (walker->state != DT_CROWDAGENT_STATE_OFFMESH) {
        detour.removeAgent(slot);
        return;
    }
    dtCrowdAgentParams still = walker->params;
    still.radius = 0.01f;
    still.maxSpeed = 0.0f;
    still.collisionQueryRange = 0.0f;
    still.updateFlags = 0;
    still.separationWeight = 0.0f;
    detour.updateAgentParameters(slot, &still);
    detour.resetMoveTarget(slot);
    leavingInMidLink.push_back(slot);
}

void Crowd::Advance(float seconds)
{
    // Using a dead Ref aborts, so agents have to leave this list before they die.
    for (const Ref<NavMeshAgent>& agent : agents)
        agent->PrepareMove();

    // The budget is checked between agents, so one long search may overshoot it, but at least one
    // waiting entry is handled each frame.
    for (searchedNodes = 0; !waitingForPath.empty() && searchedNodes < searchNodesPerFrame;) {
        if (NavMeshAgent* agent = waitingForPath.front().Get())
            agent->Plan();
        waitingForPath.pop_front();
    }

    detour.update(seconds, nullptr);
    // Checked after the update, which may just have ended a crossing.
    std::erase_if(leavingInMidLink, [this](int slot) {
        if (detour.getAgent(slot)->state == DT_CROWDAGENT_STATE_OFFMESH)
            return false;
        detour.removeAgent(slot);
        return true;
    });
    for (const Ref<NavMeshAgent>& agent : agents)
        agent->FinishMove(seconds);
}

} // namespace vorrel::navigation
