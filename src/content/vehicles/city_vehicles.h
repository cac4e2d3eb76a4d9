#pragma once

namespace vorrel {

class Scene;

/// Parks one of every kind of city vehicle where the city keeps room for it: the high street's bays, the tram stop,
/// the special bike's corner and the airstrip.
void AddParkedVehicles(Scene& scene);

} // namespace vorrel
