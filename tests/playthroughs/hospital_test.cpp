/*
 * Runs the ending scene from its first frame to the title screen and checks each hand-over in
 * turn: the timeline plays at time scale zero, the scale is one again after it, the credits start
 * after their wait, and a click on their button loads the title. One game runs through all the
 * checks, so each stage needs the one before it.
 */
#include "drive/game_fixture.h"
#include "drive/screen_texts.h"
#include "engine/scene/find.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/clock.h"
#include "engine/ui/phrases.h"
#include "game/audio/bgm.h"
#include "game/audio/bgm_manager.h"
#include "game/core/scene_name.h"
#include "game/ui/credits/credit_scroller2.h"
#include "game/ui/scene_components/hospital.h"
#include "kits/timeline/timeline_director.h"

#include <gtest/gtest.h>

namespace vorrel {
namespace {

TEST(Hospital, TheEndingPlaysPausedBehindOneBlackFrameThenTheCreditsLeadToTheTitle)
{
    GameFixture game({.scene = SceneName::Hospital});
    const Hospital& hospital = *FindFirst<Hospital>();
    ASSERT_TRUE(hospital.ending && hospital.LoadBlack);
    EXPECT_FALSE(hospital.LoadBlack->IsActiveSelf()) << "the black cover lasts one frame";
    EXPECT_TRUE(hospital.ending->IsPlaying());
    EXPECT_EQ(Time().Scale(), 0.0f);
    EXPECT_EQ(BGMManager::Playing(), nullptr) << "the music waits for the credits";

    // Halfway through, the timeline must still run and the credits must not have begun.
    game.RunFor(hospital.ending->duration * 0.5f);
    EXPECT_TRUE(hospital.ending->IsPlaying()) << "the ending plays on while the game is paused";
    CreditScroller2& roll = *FindFirst<CreditScroller2>();
    EXPECT_FALSE(roll.IsStarted());

    // Half is already played, so a limit of the whole duration leaves the other half as slack.
    ASSERT_TRUE(game.RunUntil([&] { return !hospital.ending->IsPlaying(); }, hospital.ending->duration));
    game.Step(2);
    EXPECT_EQ(Time().Scale(), 1.0f);
    ASSERT_TRUE(game.RunUntil([&] { return roll.IsStarted(); }, roll.wait + 1.0f));
    EXPECT_TRUE(roll.hospitalImage->IsActive());
    EXPECT_EQ(BGMManager::Playing(), BGMManager::BGM().BGM_Juke) << "the credits go to the jukebox's tune";

    ASSERT_TRUE(
        game.RunUntil([] { return IsShown(Phrase("credits.to_title")); }, roll.waitTitle + roll.waitButton + 1));
    game.Click(*FindText(Phrase("credits.to_title")));
    ASSERT_TRUE(game.RunUntil([] { return Scenes().Active().Name() == SceneName::Title; }, 10.0f));
}

} // namespace
} // namespace vorrel
