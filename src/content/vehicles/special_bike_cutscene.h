#pragma once

namespace vorrel {

class Scene;

/// The special bike's first ride: the deer finds the red bike in its corner and the bike roars into life.
void AddSpecialBikeCutscene(Scene& scene);

} // namespace vorrel
