#pragma once

#include "content/scenes/scene_managers.h"
#include "engine/audio/audio_output.h"
#include "engine/storage/stored_records.h"
#include "engine/storage/user_data.h"
#include "game/audio/bgm_manager.h"
#include "game/audio/sound_manager.h"
#include "game/core/data_asset_registry.h"
#include "game/core/save_key_utility.h"
#include "game/core/settings.h"
#include "game/player/combat/effect_data.h"
#include "support/loudness.h"

namespace vorrel {

/// A scene with nothing but the shared managers, mixed into memory.
class AudioScene : public testing::Test {
protected:
    AudioScene()
    {
        World::Make<AudioOutput>(AudioDevice::Loopback);
        // The scenes apply the player's settings: these leave every level where the tests set it.
        SaveRecord(SaveStore(), SaveKeyUtility::SettingsKey, Settings{.Inithialized = true, .Volume_SE = 1.0f});
        Open("Stage");
    }

    void Open(const std::string& name)
    {
        Resources().AddScene(name, {.build = AddSceneManagers});
        Scenes().Load(name);
        world.RunFrames();
    }

    static int PlayingCount(SoundIndex index)
    {
        return Audio().PlayingCount(DataAssetRegistry::EffectData().SFXList[std::size_t(index)]);
    }

    TestWorld world;
};

} // namespace vorrel
