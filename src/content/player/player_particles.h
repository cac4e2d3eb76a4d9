#pragma once

#include "engine/particles/particle_system.h"

namespace vorrel::player {

/// Emits nothing of its own accord.
ParticleSystem& AddHoofDust(SceneObject& object);

/// Streaks that rush past a camera, for a child of it.
void AddSpeedLines(SceneObject& object);

void AddGrit(SceneObject& object);
void AddBeamCharge(SceneObject& object, bool isFull);

} // namespace vorrel::player
