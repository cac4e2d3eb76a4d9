#pragma once

#include "engine/math/vector.h"

namespace vorrel {

class Scene;

/// A crash-test dummy that an animation drops: walking into it plays the tumble, a ragdoll for as long as the state
/// plays, and then it eases back up into the pose it stood in.
void AddTumbleDummy(Scene& scene, const Vec3& at);

} // namespace vorrel
