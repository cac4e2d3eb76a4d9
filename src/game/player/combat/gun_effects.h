#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"

namespace vorrel {

/// Makes one copy of a gun's muzzle or shell effect under each of its points, and gives the particle system of each
/// copy, in the points' order. An empty template makes none.
std::vector<Ref<ParticleSystem>> MakeGunEffects(const Template& effect, const std::vector<Ref<SceneObject>>& points);

} // namespace vorrel
