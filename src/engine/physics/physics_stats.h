#pragma once

namespace vorrel {

struct PhysicsStats {
    int bodies = 0;             ///< Rigid bodies in the simulation now.
    double solverSeconds = 0.0; ///< The machine's time spent in Bullet's own step since the world began.
};

PhysicsStats MeasurePhysics();

} // namespace vorrel
