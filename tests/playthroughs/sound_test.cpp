/*
 * Listens to the mixed output through a loopback device: the title must be heard, the loading
 * silent, and the city heard again.
 */
#include "drive/game_fixture.h"
#include "game/audio/bgm_manager.h"
#include "game/audio/sound_manager.h"
#include "game/core/scene_changer.h"
#include "support/loudness.h"

namespace vorrel {
namespace {

TEST(SoundPlaythrough, FallsSilentForTheLoadingSceneAndComesBackInTheCity)
{
    GameFixture game({.scene = SceneName::Title, .audio = AudioDevice::Loopback});
    const auto peakOver = [&](float seconds) {
        // Drops what was mixed before, so the peak covers only the seconds asked for.
        Audio().TakeMixedSamples();
        game.RunFor(seconds);
        return Peak(Audio().TakeMixedSamples());
    };
    BGMManager::PlayBGM_Title();
    EXPECT_GT(peakOver(0.3f), 0.05f);

    SceneChanger::Load(SceneName::City);
    game.Step(2);
    EXPECT_LT(peakOver(0.02f), inaudible);

    ASSERT_TRUE(game.RunUntil([] { return Scenes().Active().Name() == SceneName::City; }));
    SoundManager::PlaySound(SoundIndex::Fanfare);
    EXPECT_GT(peakOver(0.2f), 0.05f);
}

} // namespace
} // namespace vorrel
