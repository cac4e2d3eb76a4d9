#pragma once

#include "engine/physics/rigidbody.h"

namespace vorrel {

/// Gives an attack volume a kinematic body unless it has one, so that its contacts are its own and not its carrier's.
inline void EnsureOwnBody(SceneObject& volume)
{
    if (!volume.Get<Rigidbody>())
        volume.Add<Rigidbody>().SetKinematic(true);
}

} // namespace vorrel
