#pragma once

#include "engine/math/random_source.h"
#include "engine/particles/particle.h"
#include "engine/particles/particle_settings.h"

namespace vorrel {

/// A new particle, placed by the matrix from the emitter's space into the particles'.
Particle MakeParticle(const ParticleSettings& settings, const Mat4& emitter, RandomSource& random);

} // namespace vorrel
