#include "drive/game_fixture.h"
#include "engine/scene/find.h"
#include "engine/ui/rect_transform.h"
#include "game/core/scene_name.h"
#include "game/ui/credits/credit_scroller2.h"

#include <gtest/gtest.h>

namespace vorrel {
namespace {

/// Left and right edges, in pixels, of an upright rectangle.
Vec2 Across(const SceneObject& object)
{
    const ScreenRect rect = ScreenRectOf(object);
    const float a = rect.ToPixels({0, 0}).x;
    const float b = rect.ToPixels(rect.size).x;
    return {std::min(a, b), std::max(a, b)};
}

bool IsApart(const SceneObject& one, const SceneObject& other)
{
    const Vec2 a = Across(one);
    const Vec2 b = Across(other);
    return a.y <= b.x || b.y <= a.x;
}

// Every roll runs the whole height of the screen, so the end buttons and the hospital's card have to stand beside it,
// or they hide the ends of its lines.
TEST(CreditsLayout, TheEndButtonsAndTheCardStandBesideTheRoll)
{
    for (const char* scene : {SceneName::Credits, SceneName::CityFutureBossDeer2, SceneName::Hospital}) {
        SCOPED_TRACE(scene);
        GameFixture game({.scene = scene});
        game.Step(2);
        const CreditScroller2* roll = FindFirst<CreditScroller2>();
        ASSERT_TRUE(roll && roll->ButtonParent);
        const SceneObject& names = roll->Object();
        ASSERT_FALSE(roll->ButtonParent->Children().empty());
        for (const auto& button : roll->ButtonParent->Children())
            EXPECT_TRUE(IsApart(*button, names))
                << button->name << " spans " << Across(*button).x << " to " << Across(*button).y << ", the roll "
                << Across(names).x << " to " << Across(names).y;
        if (roll->hospitalImage) {
            EXPECT_TRUE(IsApart(*roll->hospitalImage, names));
            EXPECT_GE(Across(*roll->hospitalImage).x, 0.0f) << "the card is whole on the screen";
        }
    }
}

} // namespace
} // namespace vorrel
