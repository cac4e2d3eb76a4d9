#pragma once

#include "engine/particles/particle.h"
#include "engine/particles/particle_settings.h"
#include "engine/render/scratch_mesh.h"
#include "engine/scene/scene_object.h"

namespace vorrel {

/// One copy of the settings' mesh for each particle.
void SubmitParticleMeshes(std::span<const Particle> particles, const ParticleSettings& settings,
                          const SceneObject& emitter, DrawList& list);

/// All the sprites as one mesh, built in `scratch`.
void SubmitParticleSprites(std::span<const Particle> particles, const ParticleSettings& settings,
                           const SceneObject& emitter, ScratchMesh& scratch, DrawList& list);

} // namespace vorrel
