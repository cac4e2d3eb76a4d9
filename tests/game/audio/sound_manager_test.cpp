/*
 * Plays effects through SoundManager and checks them by counting running clips, reading the level
 * of the SE group or measuring captured output. The time scale and scene changes act on the same
 * group as the slider, so several tests change two of these in turn and check which level remains.
 * The last test reaches the sounds from animation instead, by clip events and by a state hook.
 */
#include "audio_scene.h"
#include "game/audio/se_behavior.h"
#include "game/audio/sound_event.h"
#include "game/core/scene_changer.h"
#include "game/core/scene_name.h"

namespace vorrel {
namespace {

using SoundEffects = AudioScene;

TEST_F(SoundEffects, OverlapToTheirEndsAndIgnoreWhatIsNotThere)
{
    // The two indices lie just outside the valid range, one below the first and one past the last.
    for (int index : {-1, soundIndexCount})
        SoundManager::PlaySound(SoundIndex(index));
    SoundManager::PlaySound_OneShot(nullptr);
    EXPECT_LT(Peak(Listen(world)), inaudible);

    SoundManager::PlaySound(SoundIndex::Siren);
    SoundManager::PlaySound_PitchRandom(SoundIndex::Siren, 10.0f);
    SoundManager::PlaySound_Soft(SoundIndex::Whistle);
    world.RunFor(0.5f);
    EXPECT_EQ(PlayingCount(SoundIndex::Siren), 2);
    EXPECT_EQ(PlayingCount(SoundIndex::Whistle), 1);

    SoundManager::Instance()->Object().DestroyLater();
    world.RunFrames();
    SoundManager::PlaySound(SoundIndex::Siren);
    // With the manager destroyed both calls must do nothing: no siren starts, and the listener's
    // level stays at 1.
    SoundManager::SceneLoadStart();
    EXPECT_EQ(PlayingCount(SoundIndex::Siren), 0);
    EXPECT_EQ(Audio().listenerVolume, 1.0f);
}

TEST_F(SoundEffects, FollowTheSliderDownToSilence)
{
    // From 1 down to 0.1 the level is 20 times the slider minus 20, so 0.5 gives -10 and 0.1 gives
    // -18. At 0.05 that line would give -19, but the level drops to -80 instead.
    for (auto [slider, decibels] : {std::pair{1.0f, 0.0f}, {0.5f, -10.0f}, {0.1f, -18.0f}, {0.05f, -80.0f}}) {
        SoundManager::VolumeChange("SE", slider);
        EXPECT_FLOAT_EQ(Audio().GroupLevel("SE"), decibels);
    }
}

TEST_F(SoundEffects, AreSilentInAPauseAndComeBackAtTheLatestLevel)
{
    SoundManager::PlaySound_OneShot(TestTone(5.0f));
    const float full = Rms(Listen(world));
    Time().SetScale(0.0f);
    EXPECT_LT(Peak(Listen(world)), inaudible);

    // Both sliders move during the pause, and the SE level must be remembered apart from the BGM
    // one: 0.7 means -6 decibels, which is an amplitude factor of about 0.5.
    SoundManager::VolumeChange("SE", 0.7f);
    SoundManager::VolumeChange("BGM", 0.2f);
    Time().SetScale(1.0f);
    EXPECT_NEAR(Rms(Listen(world)) / full, 0.5f, 0.03f);
}

TEST_F(SoundEffects, AreMutedThroughASceneChangeAndComeBackEvenFromAPause)
{
    Resources().AddScene(SceneName::LoadScene, {.build = [](Scene&) {}});
    SoundManager::PlaySound_OneShot(TestTone(5.0f));
    SceneChanger::Load("Next");
    EXPECT_LT(Peak(Listen(world)), inaudible);

    // Ending a pause restores the effects' level, so a pause in the middle of the change must not
    // leave the next scene muted.
    Time().SetScale(0.0f);
    world.RunFrames();
    Time().SetScale(1.0f);
    Open("Next");
    SoundManager::PlaySound_OneShot(TestTone(5.0f));
    EXPECT_GT(Rms(Listen(world)), 0.15f);
}

TEST_F(SoundEffects, ArePlayedByClipEventsAndByEnteringAState)
{
    SceneObject& actor = NewObject("Actor");
    auto& animator = actor.Add<Animator>();
    actor.Add<SoundEvent>();
    for (const char* name : {"Sound", "Footstep"})
        animator.clipEvent({name, int(SoundIndex::Bite)});
    // Both events carry Bite, yet together they start it once.
    EXPECT_EQ(PlayingCount(SoundIndex::Bite), 1);

    animator.controller =
        MakeController({{"Idle", Share(AnimationClip{.length = 1})}, {"Call", Share(AnimationClip{.length = 1})}}, {});
    animator.AddStateHook<SEBehavior>("Call").index = SoundIndex::Whistle;
    world.RunFrames();
    EXPECT_EQ(PlayingCount(SoundIndex::Whistle), 0);
    animator.Play("Call");
    world.RunFrames(5);
    EXPECT_EQ(PlayingCount(SoundIndex::Whistle), 1);
}

} // namespace
} // namespace vorrel
