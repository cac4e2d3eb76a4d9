/*
 * Reads counts and solver time from the world's Simulation as they stand, without syncing first,
 * so the pair counts are those of the last solve.
 */
#include "engine/physics/physics_stats.h"

#include "engine/physics/bullet/simulation.h"
#include "engine/scene/world.h"

namespace vorrel {

PhysicsStats MeasurePhysics()
{
    const auto& simulation = World::Get<physics::Simulation>();
    return {.bodies = int(simulation.bodies.size()),
            .boxPairs = simulation.dynamics.getBroadphase()->getOverlappingPairCache()->getNumOverlappingPairs(),
            .touchingPairs = simulation.TouchingPairs(),
            .solverSeconds = simulation.dynamics.SecondsSolving()};
}

} // namespace vorrel
