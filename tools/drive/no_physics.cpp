/*
 * Answers MeasurePhysics() with empty figures unless a strong definition is linked.
 */
#include "engine/physics/physics_stats.h"

[[gnu::weak]] vorrel::PhysicsStats vorrel::MeasurePhysics()
{
    return {};
}
