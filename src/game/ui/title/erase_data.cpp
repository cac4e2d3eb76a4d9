/*
 * Deletes the save file and the preferences file before loading the title, so that scene starts
 * after both are gone.
 */
#include "game/ui/title/erase_data.h"

#include "engine/base/log.h"
#include "engine/storage/user_data.h"
#include "game/core/scene_changer.h"
#include "game/core/scene_name.h"

namespace vorrel {

void EraseData::StaticEraseDataAll()
{
    Log("セーブデータ全部消す。");
    SaveStore().DeleteFile();
    Preferences().DeleteFile();
    SceneChanger::Load(SceneName::Title);
}

} // namespace vorrel
