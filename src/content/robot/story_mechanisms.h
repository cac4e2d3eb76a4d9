#pragma once

namespace vorrel {

class Scene;
struct CityRules;

/// The works' story machinery: the robot in its gantry with its four plates, the time portal with the deer's and the
/// dog's plates and their cables, their cut-scenes, and the four locked showing rooms in the towers with their panel.
void AddStoryMechanisms(Scene& scene, const CityRules& rules);

} // namespace vorrel
