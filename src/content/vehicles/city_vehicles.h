#pragma once

namespace vorrel {

class Scene;

/// Parks one of every kind of city vehicle where the city keeps room for it: the high street's bays, the tram stop,
/// the special bike's corner, the airstrip and the cows' pasture.
void AddParkedVehicles(Scene& scene);

} // namespace vorrel
