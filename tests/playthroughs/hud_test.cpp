#include "drive/game_fixture.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/phrases.h"
#include "game/core/load_scene_acync.h"
#include "game/player/health/vstatus.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/deer_map_position.h"
#include "drive/screen_texts.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

TEST(CityHud, TheDeathPanelsButtonsAnswerToMouseAndFinger)
{
    for (const auto& [button, isPhone, nextScene] :
         {std::tuple{"death.retry", false, SceneName::City}, {"death.to_title", true, SceneName::Title}}) {
        GameFixture game({.isPhone = isPhone});
        EXPECT_FALSE(IsShown(Phrase(button)));
        VorrelManager::Instance()->VStatusScript->KillDeer();
        game.RunFor(0.5f);

        game.Click(FindText(Phrase(button)).value());
        game.Step();
        ASSERT_TRUE(LoadSceneAcync::IsLoading()) << button;
        ASSERT_TRUE(game.RunUntil([] { return !LoadSceneAcync::IsLoading(); }));
        EXPECT_EQ(Scenes().Active().Name(), nextScene);
        EXPECT_FALSE(IsShown(Phrase(button)));
    }
}

TEST(CityHud, TheMapHasNorthAtTheTopAndItsMarkerPointsWhereTheCameraLooks)
{
    GameFixture game;
    const SceneObject& marker = FindFirst<DeerMapPosition>()->Object();
    const Vec2 middle = ScreenRectOf(*marker.Parent()).Centre();
    game.Teleport({56, 0, 28});
    game.Aim({200, 2, 28});
    game.Step(5);

    const ScreenRect shown = ScreenRectOf(marker);
    EXPECT_THAT(Normalized(shown.Centre() - middle), IsNear(Normalized(Vec2(56, -28)), 0.02f));
    EXPECT_THAT(shown.yAxis, IsNear(Vec2(1, 0), 0.1f));
}

} // namespace
} // namespace vorrel
