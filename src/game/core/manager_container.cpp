/*
 * Creates the container at start-up and settles which one stays. Whichever is the singleton's
 * instance is kept across scenes, and any other removes its component on its first frame.
 */
#include "game/core/manager_container.h"

#include "engine/scene/catalog.h"
#include "engine/storage/user_data.h"
#include "game/core/save_key_utility.h"

namespace vorrel {

void ManagerContainer::OnCreated()
{
    SceneSingleton::OnCreated();
    // This comes before the duplicate check in OnFirstFrame, so a surplus container writes the
    // version too.
    SaveStore().Save(SaveKeyUtility::VersionKey, SaveKeyUtility::Version);
}

void ManagerContainer::OnFirstFrame()
{
    if (Instance() == this) {
        Object().KeepAcrossScenes();
        Log("ManagerContainer Start");
    } else {
        RemoveFromObject();
        Log("ManagerContainer 被った");
    }
}

void SpawnManagerContainer::Init()
{
    Time().SetScale(1.0f);
    if (const Template container = Resources().FindTemplate(templatePath))
        Instantiate(container);
    else
        Log("ない");
}

} // namespace vorrel
