#include "drive/screen_texts.h"
#include "engine/scene/find.h"
#include "engine/storage/user_data.h"
#include "engine/ui/phrases.h"
#include "game/audio/bgm.h"
#include "game/core/load_scene_acync.h"
#include "game/core/save_key_utility.h"
#include "game/core/scene_name.h"
#include "game/ui/credits/credit_scroller2.h"
#include "game/ui/scene_components/hospital.h"
#include "kits/timeline/timeline_director.h"
#include "playthroughs/rioter.h"

namespace vorrel {
namespace {

/// A death ends in the panel; Retry starts the city again at level E, with what the save holds.
void Retry(Rioter& game)
{
    game.RunFor(0.5f);
    ASSERT_TRUE(game.Choose("death.retry", 5.0f));
    ASSERT_TRUE(game.RunUntil(
        [&] {
            return game.SceneNow() == SceneName::City && !LoadSceneAcync::IsLoading() && game.State() == VSTATE::Normal;
        },
        20.0f));
}

TEST(Story, FromTheTitleToTheHospitalsCreditsByInputAloneThroughEveryChapter)
{
    // One save from the first start to the end: each chapter plays on what the one before it left there.
    Rioter game({.scene = SceneName::Title, .isNewcomer = true, .frameLength = 1.0 / 30.0});
    ASSERT_TRUE(game.Choose("title.start", 10.0f));
    ASSERT_TRUE(
        game.RunUntil([&] { return game.SceneNow() == SceneName::City && !LoadSceneAcync::IsLoading(); }, 20.0f));

    // Havoc from level E to A, through the opening and the tutorial. The big ones of a wave may win, and then the deer
    // starts again from E, as a player would.
    for (int life = 0; life < 4 && !SaveStore().Load(SaveKeyUtility::ReachedLV_A, false); ++life) {
        ASSERT_TRUE(game.PlayUntilTheLastWaveIsGone(DisasterLevel::A, 1200.0f))
            << "stuck at level " << int(game.Reached()) << " with " << game.Police() << " police";
        if (game.State() == VSTATE::Dead) {
            ASSERT_NO_FATAL_FAILURE(Retry(game));
        }
    }
    ASSERT_TRUE(SaveStore().Load(SaveKeyUtility::ReachedLV_A, false)) << "the havoc never reached level A";
    if (game.State() == VSTATE::Dead) {
        ASSERT_NO_FATAL_FAILURE(Retry(game));
    }
    EXPECT_TRUE(game.sawOpening);

    ASSERT_NO_FATAL_FAILURE(BeatTheDogAndTravelToTheFuture(game));
    EXPECT_TRUE(SaveStore().Load(SaveKeyUtility::TimeTraveled, false));
    ASSERT_NO_FATAL_FAILURE(BeatTheFutureDeerAndClearSpace(game));

    // The last ending, paused behind its black frame, then the credits and the way back to the title.
    const Ref<Hospital> hospital = *FindFirst<Hospital>();
    ASSERT_TRUE(game.RunUntil([&] { return hospital->ending->IsPlaying(); }, 2.0f));
    const Ref<CreditScroller2> roll = *FindFirst<CreditScroller2>();
    ASSERT_TRUE(game.RunUntil([&] { return roll->IsStarted(); }, hospital->ending->duration + roll->wait + 1.0f));
    EXPECT_EQ(BGMManager::Playing(), BGMManager::BGM().BGM_Juke);
    ASSERT_TRUE(game.Choose("credits.to_title", roll->waitTitle + roll->waitButton + 1.0f));
    ASSERT_TRUE(game.RunUntil([&] { return game.SceneNow() == SceneName::Title; }, 10.0f));
}

} // namespace
} // namespace vorrel
