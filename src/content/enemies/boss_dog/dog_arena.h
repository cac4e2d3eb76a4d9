#pragma once

namespace vorrel {

class Scene;
struct CityRules;

/// The arena's dog: the seated dog that waits for level A, the gate that wakes it, its cut-scene and the boss itself
/// with its arms, cars, switches, sheep, hologram and the body that is left at the end.
void AddDogArena(Scene& scene, const CityRules& rules);

} // namespace vorrel
