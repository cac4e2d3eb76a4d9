#pragma once

#include "game/world/destructibles/object_has_health_bar.h"

namespace vorrel {

struct DestructibleOptions {
    float durability = 1.0f; ///< The deer kicks down one unit in a little under two seconds.
    float mass = 0.0f;       ///< In kilograms for a loose thing; 0 leaves it as it is.
};

/// Gives a destructible its durability, a place for its health bar and, if it is loose, a body.
/// Its object must have its mesh and its collider already.
void SetUpDestructible(ObjectHasHealthBar& destructible, const DestructibleOptions& options);

template <std::derived_from<ObjectHasHealthBar> T = ObjectHasHealthBar>
T& MakeDestructible(SceneObject& object, const DestructibleOptions& options)
{
    T& destructible = object.Add<T>();
    SetUpDestructible(destructible, options);
    return destructible;
}

} // namespace vorrel
