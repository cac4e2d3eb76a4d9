/*
 * Drives a sliding, scaling element through requests made while the game clock runs and while it
 * is stopped. The fixture sets its offset and scaling before any request, and the tests then mix
 * requests, time scale changes and stepped time.
 */
#include "game/ui/ui_animation.h"

#include "support/test_world.h"

namespace vorrel {
namespace {

class SlidingElement : public testing::Test {
protected:
    static constexpr Vec3 rest{10, 20, 0};

    SlidingElement()
    {
        object.SetLocalPosition(rest);
        element.move = {0, -100, 0};
        element.scaleChange = true;
    }

    TestWorld world;
    SceneObject& object = NewObject("Element");
    UIAnimation& element = object.Add<UIAnimation>();
};

TEST_F(SlidingElement, AHideRunsToItsEndWhateverIsAskedMeanwhile)
{
    element.SetActive(false);
    world.RunFor(0.2f);
    Time().SetScale(0.0f);
    // The hide is still under way, so this show is dropped although the clock is stopped.
    element.SetActive(true);
    Time().SetScale(1.0f);
    element.SetActive(false);
    EXPECT_TRUE(element.IsActive());
    EXPECT_LT(object.LocalPosition().y, 0.0f);

    // The hide goes on at time scale 0: 0.2 s and 0.15 s make up its 0.35 s.
    Time().SetScale(0.0f);
    world.RunFor(0.15f);
    EXPECT_FALSE(element.IsActive());

    Time().SetScale(1.0f);
    element.Change();
    EXPECT_EQ(object.LocalScale(), Vec3(0));
    world.RunFor(0.35f);
    EXPECT_EQ(object.LocalPosition(), rest);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
}

TEST_F(SlidingElement, SwitchesAtOnceAndAtFullSizeWhilePaused)
{
    // After 0.35 s the hide is over before the pause; after 0.2 s the paused request must finish
    // it at once.
    for (const float slideTime : {0.35f, 0.2f}) {
        Time().SetScale(1.0f);
        element.SetActive(false);
        world.RunFor(slideTime);
        Time().SetScale(0.0f);
        element.SetActive(false);
        EXPECT_FALSE(element.IsActive());

        element.SetActive(true);
        EXPECT_EQ(object.LocalPosition(), rest);
        EXPECT_EQ(object.LocalScale(), Vec3(1));
        world.RunFor(0.35f);
        EXPECT_TRUE(element.IsActive());
    }
}

} // namespace
} // namespace vorrel
