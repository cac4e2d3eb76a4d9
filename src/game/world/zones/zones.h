#pragma once

#include "engine/scene/scene_object.h"
#include "game/world/zone_type.h"

#include <map>

namespace vorrel {

struct ZoneInfo {
    std::string SceneName;           ///< For a zone that leads to a side game.
    Ref<SceneObject> SpawnTransform; ///< Where the player stands on coming back.
};

/// What a scene says about its zones. It sits beside the ZoneManager.
class Zones : public Component {
public:
    std::map<ZoneType, ZoneInfo> ZoneInfos; ///< The entry of Other is the scene's start point.
    Ref<SceneObject> CanUse_EnemyEditor;    ///< Shown from the start once the editor has been unlocked.
};

} // namespace vorrel
