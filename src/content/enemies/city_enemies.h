#pragma once

#include "content/screens/hud/hud.h"

namespace vorrel {

/// What the police need in the city: its navigation mesh, the spawn points and parents, and the enemy manager.
void AddCityPolice(Scene& scene, const Hud& hud);

/// The people on the city's pavements.
void AddTownspeople(Scene& scene);

} // namespace vorrel
