/*
 * Checks the city's overlay by what is really drawn: the tests set up a situation in a running
 * game, then read texts and rectangles back in screen pixels. They cover the death panel's
 * buttons, the spread of damage numbers, health bars that keep off the fixed panels, and the map's
 * marker. World positions and screen positions meet here, so most of the arithmetic turns one into
 * the other, with screen y growing downwards.
 */
#include "drive/game_fixture.h"
#include "drive/screen_texts.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/phrases.h"
#include "engine/ui/rect_transform.h"
#include "game/core/load_scene_acync.h"
#include "game/player/health/vstatus.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/deer_map_position.h"
#include "game/ui/health_bar_manager.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

TEST(CityHud, TheDeathPanelsButtonsAnswerToMouseAndFinger)
{
    // Retry is pressed with the mouse and must load the city again; the way to the title is
    // pressed on a phone.
    for (const auto& [button, isPhone, nextScene] :
         {std::tuple{"death.retry", false, SceneName::City}, {"death.to_title", true, SceneName::Title}}) {
        GameFixture game({.isPhone = isPhone});
        EXPECT_FALSE(IsShown(Phrase(button)));
        VorrelManager::Instance()->VStatusScript->KillDeer();
        game.RunFor(0.5f);

        // value() throws when the panel has not appeared within the half second, so a missing
        // button fails the test here.
        game.Click(FindText(Phrase(button)).value());
        game.Step();
        ASSERT_TRUE(LoadSceneAcync::IsLoading()) << button;
        ASSERT_TRUE(game.RunUntil([] { return !LoadSceneAcync::IsLoading(); }));
        EXPECT_EQ(Scenes().Active().Name(), nextScene);
        EXPECT_FALSE(IsShown(Phrase(button)));
    }
}

/// Two damage numbers that cover each other; in pixels at 1280 by 720.
std::string Heaped()
{
    constexpr Vec2 readable{40, 30};
    const std::vector<VisibleText> texts = VisibleTexts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a text with itself.
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Vec2 apart = glm::abs(texts[i].centre - texts[j].centre);
            // Both distances must be too small: 30 across and 20 down is a heap, while 45 across
            // is readable even at the same height.
            if (texts[i].text == "12" && texts[j].text == "12" && apart.x < readable.x && apart.y < readable.y)
                return fmt::format("at {},{} and {},{}", texts[i].centre.x, texts[i].centre.y, texts[j].centre.x,
                                   texts[j].centre.y);
        }
    }
    return "";
}

TEST(CityHud, QuickDamageNumbersSpreadAndRiseApart)
{
    GameFixture game;
    game.RunFor(1.0f);
    game.LookFrom({0, 2, -6}, {0, 1, 0});
    SceneObject& target = NewObject("Target");
    SceneObject& neighbour = NewObject("Neighbour");
    target.SetPosition({0, 0.5f, 0});
    // So close to the target that their numbers would nearly cover each other if each were placed
    // without regard to the other.
    neighbour.SetPosition({0.3f, 0.6f, 0});
    int shown = 0;
    // Blows in one frame on one target, then on it and its neighbour as the first ones rise.
    for (int volley = 0; volley < 4; ++volley) {
        for (SceneObject* hit : {&target, &target, &neighbour}) {
            // The damage of 12 must match the text that Heaped() looks for; with another amount it
            // would find nothing to compare.
            HealthBarManager::DisplayHealthBar(*hit, 50, 12.0f, false);
            ++shown;
        }
        // Twelve frames pass between volleys, and each is checked, because numbers that start
        // apart could still meet while they rise.
        for (int frame = 0; frame < 12; ++frame) {
            game.Step();
            ASSERT_EQ(Heaped(), "") << "volley " << volley << ", frame " << frame;
        }
    }
    EXPECT_GT(shown, 0);
}

TEST(CityHud, AFloatingHealthBarMovesOffThePanelsAtTheTopOfTheScreenRatherThanUnderThem)
{
    GameFixture game;
    game.RunFor(1.0f);
    game.LookFrom({0, 2, -6}, {0, 1, 0});
    game.Step();
    const Camera& camera = *Camera::Main();
    const std::vector<Ref<SceneObject>>& panels = HealthBarManager::Instance()->keepClearOf;
    ASSERT_GE(panels.size(), 5u);
    // x and y are the lower corner of a box, z and w the upper one. Edges that only touch do not
    // overlap.
    const auto overlaps = [](const Vec4& a, const Vec4& b) { return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w; };
    for (const char* name : {"Money", "Map", "Health"}) {
        const SceneObject& panel = *FindObject(name);
        SceneObject& target = NewObject("Target");
        const Vec4 box = ScreenRectOf(panel).PixelBounds();
        // A creature up ahead whose bar would be drawn in the middle of the panel.
        target.SetPosition(camera.ScreenToRay(Vec2(box.x + box.z, box.y + box.w) * 0.5f).At(12.0f) - axis::up * 0.6f);
        HealthBarManager::DisplayHealthBar(target, 50, -1.0f, false);
        game.Step(2);
        const SceneObject* bar = nullptr;
        for (const SceneObject* shown : HealthBarManager::Instance()->Object().Children()) {
            if (shown->IsActive() && shown->name == "HealthBar")
                bar = shown;
        }
        ASSERT_NE(bar, nullptr) << name;
        const Vec4 drawn = ScreenRectOf(*bar).PixelBounds();
        // Every panel is checked, not just the one aimed at, since a bar pushed off one could end
        // up under its neighbour.
        for (const Ref<SceneObject>& other : panels) {
            const bool covers = other && other->IsActive() && overlaps(drawn, ScreenRectOf(*other).PixelBounds());
            EXPECT_FALSE(covers) << name << " / " << other->name;
        }
        EXPECT_GE(drawn.x, 0.0f);
        EXPECT_GE(drawn.y, 0.0f);
        // The centres may lie half the panel's diagonal plus 40 pixels apart: for a panel of 300
        // by 400 that is 250 + 40 = 290.
        EXPECT_LT(
            Distance(Vec2(drawn.x + drawn.z, drawn.y + drawn.w) * 0.5f, Vec2(box.x + box.z, box.y + box.w) * 0.5f),
            0.5f * Length(Vec2(box.z - box.x, box.w - box.y)) + 40.0f)
            << name << ": it stays beside where it belongs";
        // The search above takes any active bar by its name, so time passes before the next target
        // gets one.
        game.RunFor(1.5f);
    }
}

TEST(CityHud, TheMapHasNorthAtTheTopAndItsMarkerPointsWhereTheCameraLooks)
{
    GameFixture game;
    const SceneObject& marker = FindFirst<DeerMapPosition>()->Object();
    const Vec2 middle = ScreenRectOf(*marker.Parent()).Centre();
    game.Teleport({56, 0, 28});
    // Same z as the deer and a larger x, so the camera looks due east.
    game.Aim({200, 2, 28});
    game.Step(5);

    const ScreenRect shown = ScreenRectOf(marker);
    // North is +z in the world but up, thus negative y, on the screen: (56, 28) becomes (56, -28).
    // Only directions are compared, so the map's scale does not matter.
    EXPECT_THAT(Normalized(shown.Centre() - middle), IsNear(Normalized(Vec2(56, -28)), 0.02f));
    EXPECT_THAT(shown.yAxis, IsNear(Vec2(1, 0), 0.1f));
}

TEST(CityHud, InSpaceTheMapShowsTheMoonsPlateAndNotTheCity)
{
    // At the plate's east rim, the marker stands far out towards the map's edge, where the city's map would put it
    // near its middle; the picture is the moon's own.
    TexturePtr cityPicture;
    {
        // The city's game ends with this block, before the one in space starts; the texture
        // pointer outlives it.
        const GameFixture city;
        cityPicture = FindFirst<DeerMapPosition>()->Object().Parent()->Get<Image>()->sprite;
    }
    GameFixture game({.scene = SceneName::Space});
    const SceneObject& marker = FindFirst<DeerMapPosition>()->Object();
    const ScreenRect map = ScreenRectOf(*marker.Parent());
    EXPECT_NE(marker.Parent()->Get<Image>()->sprite, cityPicture);
    game.Teleport({40, 0.2f, 0});
    game.Step(5);
    // Offset from the map's middle as a share of its half width: 0 is the middle, 1 the edge. With
    // a width of 200 drawn at scale 1.5, the half is 150, and an offset of 105 gives 0.7.
    const float out = (ScreenRectOf(marker).Centre().x - map.Centre().x) / (map.size.x * Length(map.xAxis) / 2);
    EXPECT_GT(out, 0.55f) << "the marker is scaled to the plate";
    EXPECT_LT(out, 0.9f);
}

} // namespace
} // namespace vorrel
