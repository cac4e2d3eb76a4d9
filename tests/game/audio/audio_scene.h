#pragma once

#include "content/scenes/scene_managers.h"
#include "engine/audio/audio_output.h"
#include "game/audio/bgm_manager.h"
#include "game/audio/sound_manager.h"
#include "game/core/data_asset_registry.h"
#include "game/player/combat/effect_data.h"
#include "support/loudness.h"

namespace vorrel {

/// A scene with nothing but the shared managers, mixed into memory.
class AudioScene : public testing::Test {
protected:
    AudioScene()
    {
        World::Make<AudioOutput>(AudioDevice::Loopback);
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
