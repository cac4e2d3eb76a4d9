#include "engine/physics/physics_stats.h"

#include "engine/physics/bullet/simulation.h"
#include "engine/scene/world.h"

namespace vorrel {

PhysicsStats MeasurePhysics()
{
    const auto& simulation = World::Get<physics::Simulation>();
    return {int(simulation.bodies.size()), simulation.dynamics.SecondsSolving()};
}

} // namespace vorrel
