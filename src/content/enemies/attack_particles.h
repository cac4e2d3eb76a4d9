#pragma once

#include "engine/particles/particle_system.h"

// Each waits to be played, and goes on until it is stopped.
namespace vorrel {

/// Lightning all round the enemy, out to that radius.
ParticleSystem& AddSparks(SceneObject& enemy, float radius);

/// Water along the nozzle's +Z for about twelve metres, which reports where it meets the player.
ParticleSystem& AddWaterJet(SceneObject& nozzle);

} // namespace vorrel
