/*
 * Loads a scene by name on request, checking the catalogue first so that a bad name only logs a
 * warning.
 */
#include "game/ui/scene_components/event_relays.h"

#include "engine/base/log.h"
#include "engine/scene/catalog.h"
#include "engine/scene/scene_manager.h"

namespace vorrel {

void changeScene::button()
{
    if (sceneName.empty() || !Resources().FindScene(sceneName)) {
        LogWarning("There is no scene \"{}\" to change to", sceneName);
        return;
    }
    Scenes().Load(sceneName);
}

} // namespace vorrel
