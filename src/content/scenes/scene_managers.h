#pragma once

namespace vorrel {

class Scene;

/// Adds what every scene that is loaded singly needs: the scheduler, the tables, sound and music.
void AddSceneManagers(Scene& scene);

} // namespace vorrel
