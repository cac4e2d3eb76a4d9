/*
 * Checks the swap between the day and night looks, first by direct calls and then by the clock.
 * ChangeNight toggles when called bare and takes the state to set as an argument, switching two
 * lights and the emission of a shared material. CityLightsClock drives the same component from the
 * time set on TimeManager.
 */
#include "game/core/update_manager.h"
#include "game/mechanisms/props/city_night.h"
#include "game/world/time_manager.h"

#include "support/test_world.h"

namespace vorrel {
namespace {

TEST(CityNight, SwapsTheLightsAndTheGlowBothWaysAndLeavesTheDayLookBehind)
{
    TestWorld world;
    auto window = std::make_shared<Material>();
    SceneObject& day = NewObject("Day Light");
    SceneObject& night = NewObject("Night Light");
    {
        SceneObject& city = NewObject("City");
        auto& look = city.Add<CityNight>();
        // The null entry checks that the swap passes over an empty slot.
        look.BuildingMaterials = {window, nullptr};
        look.dayEmissiveColor = Color::Black();
        look.nightEmissiveColor = Color(1.0f, 0.8f, 0.4f, 1.0f);
        look.dayLight = day;
        look.nightLight = night;
        world.RunFrames();

        look.ChangeNight();
        EXPECT_TRUE(look.isNight);
        EXPECT_FALSE(day.IsActiveSelf());
        EXPECT_TRUE(night.IsActiveSelf());
        EXPECT_EQ(window->emission, look.nightEmissiveColor);

        look.ChangeNight();
        EXPECT_FALSE(look.isNight);
        EXPECT_TRUE(day.IsActiveSelf());
        EXPECT_FALSE(night.IsActiveSelf());
        EXPECT_EQ(window->emission, Color::Black());

        // The city is destroyed in its night state, so the checks after the block show that
        // destruction brings back the day look. The material and the lights outlive it.
        look.ChangeNight(true);
        city.DestroyLater();
        world.RunFrames();
    }
    EXPECT_EQ(window->emission, Color::Black()) << "the shared material is left in its day colour";
    EXPECT_TRUE(day.IsActiveSelf());
}

TEST(CityNight, TheClockLightsTheCityAtDuskAndPutsItOutAtDawn)
{
    TestWorld world;
    NewObject("UpdateManager").Add<UpdateManager>();
    NewObject("Clock").Add<TimeManager>();
    auto& look = NewObject("City").Add<CityNight>();
    NewObject("Lamplighter").Add<CityLightsClock>().city = look;
    // The times sit on either side of each switch, 19:29 and 19:30, then 4:59 and 5:00, while
    // 23:59 and 4:59 show that the night spans midnight.
    for (const auto& [hour, minute, night] :
         {std::tuple{12, 0, false}, {19, 29, false}, {19, 30, true}, {23, 59, true}, {4, 59, true}, {5, 0, false}}) {
        TimeManager::ChangeTime(hour, minute);
        world.RunFrames(2);
        EXPECT_EQ(look.isNight, night) << hour << ":" << minute;
    }
}

} // namespace
} // namespace vorrel
