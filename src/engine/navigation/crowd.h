#pragma once

#include "engine/navigation/ground_fit.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/tiled_mesh.h"

#include <DetourCrowd.h>

#include <deque>

namespace vorrel::navigation {

/// The agents of one mesh. Detour steers them and keeps them apart; their paths are found here, a few in each frame,
/// because its own queue starves when a hundred agents follow a moving target.
class Crowd {
public:
    explicit Crowd(const Bounds& bounds);

    TiledMesh& Mesh() { return mesh; }
    GroundFit& Ground() { return ground; }
    dtCrowd& Detour() { return detour; }

    /// A walker for Detour to steer, at a point on the mesh; its slot.
    int AddWalker(const Vec3& point, const dtCrowdAgentParams& steering);

    /// Detour keeps a link's crossing by slot and does not clear it when the slot is taken again, so a walker that
    /// leaves in mid-crossing would hand the rest of its leap to whoever comes next. It stays, still and out of the
    /// others' way, until the crossing is over.
    void RemoveWalker(int slot);

    void Enrol(NavMeshAgent& agent) { agents.push_back(agent); }
    void Dismiss(NavMeshAgent& agent) { std::erase(agents, Ref<NavMeshAgent>(agent)); }

    /// The agent's turn to plan comes after that of those who asked earlier.
    void AskForPath(NavMeshAgent& agent) { waitingForPath.push_back(agent); }

    /// Gives the walker a path to the goal, or as near to it as the mesh leads.
    void FindPath(dtCrowdAgent& walker, const MeshPoint& goal);

    /// Drags the end of the walker's path to a goal near it. False when the goal cannot be reached that way.
    bool ExtendPath(dtCrowdAgent& walker, const MeshPoint& goal);

    /// Moves the walker towards a point near it, along the mesh and its walls.
    void Slide(dtCrowdAgent& walker, const Vec3& point);

    float PathLength(const dtCrowdAgent& walker);

    void Advance(float seconds);

private:
    TiledMesh mesh;
    GroundFit ground{mesh};
    dtCrowd detour;
    std::vector<Ref<NavMeshAgent>> agents;
    std::deque<Ref<NavMeshAgent>> waitingForPath;
    std::vector<int> leavingInMidLink; ///< Slots of walkers gone in mid-crossing.
    int searchedNodes = 0;             ///< In this frame.
};

inline Vec3 ToVec3(const float* xyz)
{
    return {xyz[0], xyz[1], xyz[2]};
}

} // namespace vorrel::navigation
