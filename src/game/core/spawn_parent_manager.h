#pragma once

#include "game/core/singleton_behaviour.h"

namespace vorrel {

/// The nodes under which a scene's spawned objects live.
class SpawnParentManager : public SingletonBehaviour<SpawnParentManager> {
public:
    Ref<SceneObject> Vehicles;
    Ref<SceneObject> Enemies;
    Ref<SceneObject> DiedBodies;
};

} // namespace vorrel
