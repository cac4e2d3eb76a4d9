#pragma once

#include "engine/math/vector.h"

namespace vorrel {

class Scene;

/// A walker that E drops as a ragdoll and E again lets get up, and that Q sends into a jump while it idles. Its own
/// legs only plan the pose; a twin of bodies and joints shows it, walks with it, falls and plays its clips.
void AddRagdollWalker(Scene& scene, const Vec3& at);

} // namespace vorrel
