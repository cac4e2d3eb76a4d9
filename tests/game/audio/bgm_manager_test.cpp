/*
 * Drives BGMManager through its static calls in a scene that holds the shared managers, and judges
 * it by the piece reported as playing, the volume of its audio source and the loudness of captured
 * output. What is already playing, the jukebox, the era and the scene's name can each decide what
 * a request leads to. Fades take time, so the world has to run between a request and its check.
 */
#include "audio_scene.h"
#include "game/world/disaster_level.h"
#include "game/world/era_manager.h"

namespace vorrel {
namespace {

class MusicService : public AudioScene {
protected:
    MusicService() { BGMManager::InitBGM_Normal(); }

    static float Volume() { return BGMManager::Instance()->Object().Get<AudioSource>()->volume; }

    void GoQuiet()
    {
        BGMManager::Instance()->ChangeBGMVolume_Silent();
        world.RunFor(1.1f);
    }

    const BGM& pieces = BGMManager::BGM();
    // Member initialisers run after the base constructor has opened the stage but before this
    // class's constructor body, so this is the source's volume ahead of InitBGM_Normal.
    const float normal = Volume();
};

TEST_F(MusicService, PlaysThroughAPauseOfTheGameButNotThroughItsOwn)
{
    BGMManager::PlayBGM(DisasterLevel::E);
    Time().SetScale(0.0f);
    EXPECT_GT(Rms(Listen(world, 1.0f)), 0.02f);
    BGMManager::StopBGM();
    EXPECT_LT(Peak(Listen(world)), inaudible);
    BGMManager::ResumeBGM();
    EXPECT_GT(Rms(Listen(world, 1.0f)), 0.02f);
    SoundManager::VolumeChange("BGM", 0.0f);
    EXPECT_LT(Peak(Listen(world)), inaudible);
}

TEST_F(MusicService, RestartsOnlyAPieceThatIsNotPlaying)
{
    int changes = 0;
    BGMManager::Instance()->BGMChanged.Add([&] { ++changes; });
    for (DisasterLevel level : {DisasterLevel::C, DisasterLevel::C, DisasterLevel::S})
        BGMManager::PlayBGM(level);
    // The first C starts the piece; the second C and then S leave it running, so one change is
    // counted.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(BGMManager::Playing(), pieces.BGM_C);

    BGMManager::StopBGM();
    BGMManager::PlayBGM(DisasterLevel::C);
    EXPECT_EQ(changes, 2);

    BGMManager::PlayInDead();
    BGMManager::ResumeBGM();
    EXPECT_FALSE(BGMManager::Playing());
    EXPECT_EQ(PlayingCount(SoundIndex::PlayerDeath), 1);
}

TEST_F(MusicService, LevelPiecesFadeWhileBossPiecesStayLoud)
{
    BGMManager::PlayBGM(DisasterLevel::C);
    GoQuiet();
    EXPECT_EQ(Volume(), BGMManager::audioVolumeSilent);

    BGMManager::PlayBGM(DisasterLevel::B);
    // Coming back from silence is gradual: 0.3 seconds in, the level has to lie between 0.3 and
    // 0.7 of normal.
    world.RunFor(0.3f);
    EXPECT_NEAR(Volume(), 0.5f * normal, 0.2f * normal);

    for (const AudioClipPtr& piece : {pieces.BGM_E, pieces.BGM_KOALA, pieces.BGM_BossDog, pieces.BGM_BossDeer}) {
        BGMManager::PlayBGM(piece);
        EXPECT_EQ(Volume(), normal) << piece->Name();
        GoQuiet();
        EXPECT_EQ(Volume(), normal) << piece->Name();
    }
}

TEST_F(MusicService, ANewVolumeRequestEndsARunningFade)
{
    for (DisasterLevel next : {DisasterLevel::E, DisasterLevel::B}) {
        BGMManager::PlayBGM(DisasterLevel::C);
        BGMManager::ChangeBGMVolume_Zero();
        world.RunFor(0.3f);
        BGMManager::PlayBGM(next);
        // If the fade to zero kept running beside the new request, these three seconds would let
        // it pull the volume below normal.
        world.RunFor(3.0f);
        EXPECT_EQ(Volume(), normal);
    }
}

TEST_F(MusicService, TheJukeboxStandsInForTheErasOwnPiece)
{
    NewObject("Era").Add<EraManager>()._CurrentEra = EraType::Future;
    BGMManager::PlayJuke();
    BGMManager::PlayBGM(DisasterLevel::C);
    BGMManager::PlayBGM(DisasterLevel::E);
    EXPECT_EQ(BGMManager::Playing(), pieces.BGM_Juke);
    // The requests for C and E left the jukebox piece on; stopping it brings in the piece of the
    // era set above.
    BGMManager::StopJuke();
    EXPECT_EQ(BGMManager::Playing(), pieces.BGM_Future);
}

TEST_F(MusicService, TheCreditsTakeTheirPieceFromTheSceneUntilTheyHaveFadedOut)
{
    const std::pair<std::string, AudioClipPtr> endings[] = {{"Space", nullptr},
                                                            {"Hospital", pieces.BGM_Juke},
                                                            {"Credits", pieces.BGM_BossDeer},
                                                            {"City Future BossDeer 2", pieces.BGM_Suspence}};
    for (const auto& [scene, piece] : endings) {
        Open(scene);
        BGMManager::PlayBGM_Credits();
        EXPECT_EQ(BGMManager::Playing(), piece) << scene;
    }

    Time().SetScale(0.0f);
    BGMManager::StopBGM();
    BGMManager::ChangeBGMVolume_Zero();
    world.RunFor(3.1f);
    // The scene is still the one that gave BGM_Suspence, yet after the fade to zero the same call
    // starts nothing, even with the time scale at 0.
    BGMManager::PlayBGM_Credits();
    EXPECT_FALSE(BGMManager::Playing());
}

} // namespace
} // namespace vorrel
