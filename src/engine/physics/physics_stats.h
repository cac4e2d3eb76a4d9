#pragma once

namespace vorrel {

struct PhysicsStats {
    int bodies = 0;             ///< Rigid bodies in the simulation now.
    int boxPairs = 0;           ///< Pairs of solids whose boxes overlapped at the last solve.
    int touchingPairs = 0;      ///< Those of them that were in contact.
    double solverSeconds = 0.0; ///< The machine's time spent in Bullet's own step since the world began.
};

PhysicsStats MeasurePhysics();

} // namespace vorrel
